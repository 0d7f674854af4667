#include "support/UiHarness.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

void typeInto(QSpinBox *spin, const QString &text)
{
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(edit, QString(c));
            continue;
        }
        // QTest types ASCII only: a keyboard layout's other characters arrive as the text of a key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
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
