#include "support/UiHarness.h"
#include "ui/commands/Dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMap>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <functional>

using namespace orvelink;

class DialogsUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void chooseItemOffersAListNotAText_data();
    void chooseItemOffersAListNotAText();
    void recoveryQuestionSaysWhatItAsks();
    void fileDialogsStartInTheLastFolderUsed();
    void fileDialogColumnsReadFrench();
};

namespace {

// Runs the dialog a call shows, hands it to look, then closes it; a dialog that never comes
// fails the test rather than holding it.
bool inFileDialog(const std::function<void()> &call, const std::function<void(QFileDialog *)> &look)
{
    bool seen = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        look(dialog);
        dialog->reject();
    });
    closer.start();
    call();
    return seen;
}

} // namespace

void DialogsUiTest::initTestCase()
{
    // The remembered folder goes to the tests' own settings, never the player's.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
}

void DialogsUiTest::chooseItemOffersAListNotAText_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("expected");
    QTest::newRow("last entry") << 3 << true << 3;
    QTest::newRow("cancelled") << 3 << false << -1;
}

// The real dialog, answered as the player would. The wait for it is bounded: a dialog that
// does not come, or that the answer leaves open, fails the test at once instead of holding it.
void DialogsUiTest::chooseItemOffersAListNotAText()
{
    QFETCH(int, pick);
    QFETCH(bool, accept);
    QFETCH(int, expected);
    bool editable = true;
    int shown = -1;
    const ModalAnswer player([&](QWidget *window) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (!dialog)
            return;
        if (auto *list = dialog->findChild<QComboBox *>()) {
            editable = list->isEditable();
            shown = list->currentIndex();
            list->setCurrentIndex(pick);
        }
        accept ? dialog->accept() : dialog->reject();
    });
    Dialogs dialogs;
    const int answer =
        dialogs.chooseItem(QStringLiteral("Forme"), QStringLiteral("Laquelle\u00A0?"),
                           {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("!"), QStringLiteral("?")}, 1);
    QVERIFY2(player.answered() && player.problem().isEmpty(), qPrintable(player.problem()));
    QVERIFY(!editable);
    QCOMPARE(shown, 1);
    QCOMPARE(answer, expected);
}

// "Information" said nothing of what the box asks.
void DialogsUiTest::recoveryQuestionSaysWhatItAsks()
{
    QString title;
    const ModalAnswer player([&](QWidget *window) {
        title = window->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(window))
            box->escapeButton() ? box->escapeButton()->click() : box->reject();
    });
    QVERIFY(!Dialogs().askRecover(QStringLiteral("rubis.sgm")));
    QVERIFY2(player.answered() && player.problem().isEmpty(), qPrintable(player.problem()));
    QCOMPARE(title, QStringLiteral("Récupérer les modifications\u00A0?"));
}

// Never the program's folder: the folder of the file last chosen, else the documents (or home
// where there are none); a folder removed since is passed over.
void DialogsUiTest::fileDialogsStartInTheLastFolderUsed()
{
    QSettings().clear();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QCOMPARE(Dialogs::startFolder(), fallback);

    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    const QString chosen = second.filePath(QStringLiteral("pikachu.pk3"));
    Dialogs dialogs;
    Dialogs::rememberFolderOf(first.filePath(QStringLiteral("rubis.sgm")));
    QString shown;
    // The open dialog starts in the remembered folder; a file chosen there moves it.
    QVERIFY(inFileDialog([&] { dialogs.openStateFile(); },
                         [&](QFileDialog *dialog) { shown = dialog->directory().absolutePath(); }));
    QCOMPARE(shown, QDir(first.path()).absolutePath());
    {
        const ModalAnswer player([&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            if (!dialog)
                return;
            shown = dialog->directory().absolutePath();
            dialog->selectFile(chosen);
            static_cast<QDialog *>(dialog)->accept();
        });
        QCOMPARE(dialogs.savePk3File(QStringLiteral("pikachu.pk3")), QFileInfo(chosen).absoluteFilePath());
        QVERIFY2(player.answered() && player.problem().isEmpty(), qPrintable(player.problem()));
        QCOMPARE(shown, QDir(first.path()).absolutePath()); // a bare name is proposed there too
    }
    QVERIFY(inFileDialog([&] { dialogs.openPk3File(); },
                         [&](QFileDialog *dialog) { shown = dialog->directory().absolutePath(); }));
    QCOMPARE(shown, QDir(second.path()).absolutePath());

    QVERIFY(second.remove());
    QCOMPARE(Dialogs::startFolder(), fallback);
}

// Qt's own dialog, as a French player sees it: its folder's type and its sizes in French, not
// "Folder" and "KiB", whatever the system's locale.
void DialogsUiTest::fileDialogColumnsReadFrench()
{
    QTranslator qtFrench;
    if (!qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's French translation is not installed");
    QCoreApplication::installTranslator(&qtFrench);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&qtFrench);
        QLocale::setDefault(QLocale::c());
    });

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Sauvegardes")));
    QFile state(dir.filePath(QStringLiteral("rubis.sgm")));
    QVERIFY(state.open(QIODevice::WriteOnly));
    state.write(QByteArray(3 * 1024, 'x'));
    state.close();
    Dialogs::rememberFolderOf(state.fileName());

    QMap<QString, QStringList> rows; // name -> size, type
    Dialogs dialogs;
    QVERIFY(inFileDialog([&] { dialogs.openStateFile(); },
                         [&](QFileDialog *dialog) {
                             auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
                             if (!view)
                                 return;
                             // The folder is read on a thread of Qt's: its rows come a little later.
                             const QDeadlineTimer deadline(5000);
                             while (view->model()->rowCount(view->rootIndex()) < 2 && !deadline.hasExpired())
                                 QTest::qWait(20);
                             const QAbstractItemModel *model = view->model();
                             for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                                 const auto text = [&](int column) {
                                     return model->index(row, column, view->rootIndex()).data().toString();
                                 };
                                 rows.insert(text(0), {text(1), text(2)});
                             }
                         }));
    QCOMPARE(rows.value(QStringLiteral("Sauvegardes")).value(1), QStringLiteral("Dossier"));
    QCOMPARE(rows.value(QStringLiteral("rubis.sgm")).value(1), QStringLiteral("Fichier sgm"));
    const QString size = rows.value(QStringLiteral("rubis.sgm")).value(0);
    QVERIFY2(size.startsWith(QStringLiteral("3")) && size.endsWith(QStringLiteral("Kio")), qPrintable(size));
}

QTEST_MAIN(DialogsUiTest)
#include "DialogsUiTest.moc"
