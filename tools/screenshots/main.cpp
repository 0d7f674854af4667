// Saves pictures of the main window and its side windows, with a state file loaded when one is
// given: the eleven pages at the designed size and maximised, the about, credits and help
// assistant windows, and with a state holding them, the preview of an Unown and of a Spinda,
// the special ribbons dialog and the choice of the Unown form, and the tooltip of each control
// the open file keeps greyed (a battery save's Safari Zone counters).
//   orvelink_screenshots <output dir> [state.sgm | save.sav]
#include "ui/TForm1.h"
#include "ui/commands/Dialogs.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/LanguageChoice.h"
#include "ui/windows/TCredits.h"
#include "ui/windows/TForm2.h"
#include "ui/windows/TPkWiz.h"
#include "ui/windows/TPreview.h"
#include "ui/windows/TSpRibbons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <functional>

namespace {

QString g_out;

void save(const QPixmap &picture, const QString &name)
{
    const QString file = QStringLiteral("%1/%2.png").arg(g_out, name);
    if (!picture.save(file))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    else
        std::printf("%s\n", qPrintable(file));
}

// The window as the player sees it: where it has a mask, what is outside shows a light desktop.
QPixmap shot(QWidget *window)
{
    QTest::qWait(150);
    const QPixmap own = window->grab();
    if (window->mask().isEmpty())
        return own;
    QPixmap seen(own.size());
    seen.fill(QColor(0xD8, 0xD8, 0xD8));
    QPainter painter(&seen);
    painter.setClipRegion(window->mask());
    painter.drawPixmap(0, 0, own);
    return seen;
}

// Opens the given file without asking, prints messages instead of showing them, and shows the
// real list choice long enough to take its picture.
class ScriptedDialogs : public orvelink::Dialogs
{
public:
    explicit ScriptedDialogs(QString file) : m_file(std::move(file)) {}
    void message(Kind, const QString &text, Button) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    QString openStateFile() override { return m_file; }
    SaveChanges askSaveChanges(const QString &) override { return SaveChanges::Discard; }
    int chooseItem(const QString &caption, const QString &prompt, const QStringList &items, int current) override
    {
        QTimer::singleShot(300, [] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                save(shot(dialog), QStringLiteral("unown-form"));
                dialog->close();
            }
        });
        return Dialogs::chooseItem(caption, prompt, items, current);
    }

private:
    QString m_file;
};

template <typename T> T *control(const TForm1 &form, const QString &name)
{
    T *found = form.findChild<T *>(name);
    if (!found)
        std::fprintf(stderr, "no control named %s\n", qPrintable(name));
    return found;
}

// Picks an entry as the player does, so its handler runs.
void choose(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
    QTest::qWait(50);
}

void savePages(TForm1 &form, const QString &prefix)
{
    for (int i = 0; i < form.Tabs->count(); ++i) {
        form.Tabs->setCurrentIndex(i);
        QTest::qWait(100);
        save(form.grab(), QStringLiteral("%1page%2").arg(prefix).arg(i + 1));
    }
}

// Each control greyed with a tooltip that says why, its tooltip shown as the mouse brings it.
void saveGreyedToolTips(TForm1 &form)
{
    form.Tabs->buildAll();
    for (int i = 0; i < form.Tabs->count(); ++i) {
        for (QWidget *control : form.Tabs->widget(i)->findChildren<QWidget *>()) {
            if (control->objectName().isEmpty() || control->isEnabled() || control->toolTip().isEmpty() ||
                !control->parentWidget()->isEnabled())
                continue;
            form.Tabs->setCurrentIndex(i);
            QTest::qWait(100);
            const QPoint at = control->mapToGlobal(control->rect().center());
            QToolTip::showText(at, control->toolTip(), control);
            QTest::qWait(400);
            const QRect around = form.frameGeometry().adjusted(0, 0, 200, 80);
            save(form.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height()),
                 QStringLiteral("tooltip-%1").arg(control->objectName()));
            QToolTip::hideText();
        }
    }
}

void saveWindow(QWidget *window, const QString &name, const std::function<void()> &open)
{
    open();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "%s not exposed\n", qPrintable(name));
    save(shot(window), name);
    window->close();
    window->hide();
    QTest::qWait(50);
}

// The party slot holding this species, or -1.
int slotOf(QComboBox *position, QComboBox *species, int national)
{
    for (int slot = 0; slot < position->count(); ++slot) {
        choose(position, slot);
        if (species->currentIndex() == national)
            return slot;
    }
    return -1;
}

void savePreview(TForm1 &form, int national, const QString &name)
{
    auto *position = control<QComboBox>(form, QStringLiteral("PokemonPosEdit"));
    auto *species = control<QComboBox>(form, QStringLiteral("PokemonGenreEdit"));
    auto *picture = control<QLabel>(form, QStringLiteral("PokemonGenreImg"));
    if (!position || !species || !picture)
        return;
    if (slotOf(position, species, national) < 0) {
        std::fprintf(stderr, "no party Pokémon of species %d for the preview\n", national);
        return;
    }
    // The player double-clicks the species picture.
    saveWindow(form.preview(), name, [picture] { QTest::mouseDClick(picture, Qt::LeftButton); });
}

// A species given to the first empty place of box 14 makes a new Pokémon; its egg box then lays
// it as an egg, and hatches it again.
void saveNewPokemon(TForm1 &form)
{
    constexpr int kLastBox = 14; // after the party
    auto *source = control<QComboBox>(form, QStringLiteral("PokemonSourceEdit"));
    auto *position = control<QComboBox>(form, QStringLiteral("PokemonPosEdit"));
    auto *species = control<QComboBox>(form, QStringLiteral("PokemonGenreEdit"));
    auto *egg = control<QCheckBox>(form, QStringLiteral("PokemonOeuf"));
    if (!source || !position || !species || !egg || source->count() <= kLastBox)
        return;
    choose(source, kLastBox);
    if (slotOf(position, species, 0) < 0) {
        std::fprintf(stderr, "no empty place in box 14 for a new Pokémon\n");
        return;
    }
    choose(species, 258); // Mudkip
    save(form.grab(), QStringLiteral("pokemon-new"));
    egg->click();
    QTest::qWait(50);
    save(form.grab(), QStringLiteral("pokemon-egg"));
    egg->click();
    QTest::qWait(50);
    save(form.grab(), QStringLiteral("pokemon-hatched"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The pictures' language: French, or English with ORVELINK_LANGUAGE=en.
    orvelink::languagechoice::install(app, orvelink::language::fromCode(qEnvironmentVariable("ORVELINK_LANGUAGE")));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output dir> [state.sgm]\n", argv[0]);
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    const QString state = argc > 2 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath() : QString();

    // A work folder of its own, so a running editor's lock is no obstacle.
    QTemporaryDir work;
    orvelink::EditorContext formContext(work.path());
    TForm1 form(formContext);
    form.setDialogs(std::make_unique<ScriptedDialogs>(state));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "window not exposed\n");
    if (!state.isEmpty()) {
        form.Ouvrir1Click();
        // Read on the window's worker: the pages show it once the open has ended.
        const auto *files = form.findChild<orvelink::FileCommands *>();
        if (!QTest::qWaitFor([files] { return !files->isBusy(); }, 30000))
            std::fprintf(stderr, "the state did not open in time\n");
    }
    // ORVELINK_SWITCH_TO=en (or fr): the language switched in the menu once the file is open, so
    // that every picture shows the window after a switch.
    const QString switchTo = qEnvironmentVariable("ORVELINK_SWITCH_TO");
    if (!switchTo.isEmpty()) {
        form.Tabs->buildAll();
        (orvelink::language::fromCode(switchTo) == orvelink::language::Language::English ? form.English1
                                                                                         : form.Francais1)
            ->trigger();
        QTest::qWait(300);
    }
    const QRect designed = form.geometry();
    savePages(form, QString());
    if (!state.isEmpty())
        saveGreyedToolTips(form);

    // Maximised; without a window manager to do it, as large as the screen's work area.
    form.showMaximized();
    QTest::qWait(300);
    if (form.size() == designed.size() && form.screen())
        form.setGeometry(form.screen()->availableGeometry());
    QTest::qWait(300);
    savePages(form, QStringLiteral("maximised-"));
    form.showNormal();
    form.setGeometry(designed);
    QTest::qWait(300);

    saveWindow(form.about(), QStringLiteral("about"), [&form] { form.Apropos1->trigger(); });
    saveWindow(form.credits(), QStringLiteral("credits"), [&form] { form.Credits1->trigger(); });
    saveWindow(form.pkWiz(), QStringLiteral("assistant"), [&form] { form.AssistantdEdition1->trigger(); });
    // The assistant with a longer entry, as context help shows it.
    saveWindow(form.pkWiz(), QStringLiteral("assistant-help"),
               [&form] { form.pkWiz()->WizShowHelp(QStringLiteral("PokemonNatureEdit")); });

    if (!state.isEmpty()) {
        form.Tabs->setCurrentIndex(0);
        for (int i = 0; i < form.Tabs->count(); ++i)
            if (form.Tabs->widget(i)->findChild<QComboBox *>(QStringLiteral("PokemonGenreEdit")))
                form.Tabs->setCurrentIndex(i);
        QTest::qWait(100);
        savePreview(form, orvelink::TPreview::kUnown, QStringLiteral("preview-unown"));
        savePreview(form, orvelink::TPreview::kSpinda, QStringLiteral("preview-spinda"));

        saveNewPokemon(form);

        // Ticking a special ribbon opens the choice of its description.
        if (auto *ribbon = control<QCheckBox>(form, QStringLiteral("Rubans06chk"))) {
            if (ribbon->isChecked())
                ribbon->click();
            saveWindow(form.spRibbons(), QStringLiteral("special-ribbon"), [ribbon] { ribbon->click(); });
        }

        // Changing the Spinda into an Unown asks for its form.
        if (auto *species = control<QComboBox>(form, QStringLiteral("PokemonGenreEdit")))
            choose(species, orvelink::TPreview::kUnown);
    }
    form.close();
    return 0;
}
