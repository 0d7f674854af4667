#include "support/UiHarness.h"

#include <QLineEdit>
#include <QSpinBox>

void typeInto(QSpinBox *spin, const QString &text)
{
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

UiHarness::UiHarness() : form(std::make_unique<TForm1>(nullptr, dir.path()))
{
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    form->setDialogs(std::move(fake));
}

QString UiHarness::open(const StateFixture &fixture, const QString &name)
{
    const QString path = fixture.writeStateFile(dir.path(), name);
    dialogs->openAnswer = path;
    form->Ouvrir1Click();
    return path;
}

QString UiHarness::workPath() const { return form->editor().work.path(); }

QByteArray UiHarness::workBytes() const { return StateFixture::readFile(workPath()); }
