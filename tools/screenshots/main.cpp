// Saves a picture of each page of the main window, with a state file loaded when one is given:
//   orvelink_screenshots <output dir> [state.sgm]
#include "ui/TForm1.h"
#include "ui/widgets/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {
// Opens the given file without asking, and prints messages instead of showing them.
class ScriptedDialogs : public orvelink::Dialogs
{
public:
    explicit ScriptedDialogs(QString file) : m_file(std::move(file)) {}
    void message(Kind, const QString &text, Button) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    QString openStateFile() override { return m_file; }

private:
    QString m_file;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output dir> [state.sgm]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const QString state = argc > 2 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath() : QString();

    TForm1 form(nullptr, QDir::tempPath());
    form.setDialogs(std::make_unique<ScriptedDialogs>(state));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "window not exposed\n");
    if (!state.isEmpty())
        form.Ouvrir1Click();
    for (int i = 0; i < form.Tabs->count(); ++i) {
        form.Tabs->setCurrentIndex(i);
        QTest::qWait(50);
        const QString file = QStringLiteral("%1/page%2.png").arg(out).arg(i + 1);
        form.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
    form.close();
    return 0;
}
