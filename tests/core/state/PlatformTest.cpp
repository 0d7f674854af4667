// Why a folder cannot take a file, said the same by the system's own probe and by the portable
// one other systems use.
#include "core/state/Platform.h"
#include "support/StateFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

class PlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creationProblems_data()
    {
        QTest::addColumn<QString>("folder"); // under a directory that holds a folder and a file
        QTest::addColumn<QString>("problem");
        QTest::newRow("a folder that takes files") << "dossier" << QString();
        QTest::newRow("a missing folder") << "manquant"
                                          << "dossier introuvable";
        QTest::newRow("a file in the folder's place") << "fichier"
                                                      << "un fichier porte déjà ce nom";
        QTest::newRow("a file on its path") << "fichier/dossier"
                                            << "un élément du chemin est un fichier, pas un dossier";
    }
    void creationProblems()
    {
        QFETCH(QString, folder);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
        StateFixture::writeFile(dir.filePath(QStringLiteral("fichier")), "x");
        const QString path = dir.filePath(folder);
        QCOMPARE(platform::creationProblem(path), problem);
        QCOMPARE(platform::portableCreationProblem(path), problem);
        // Asking leaves nothing behind: no probe, no folder made.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("dossier"), QStringLiteral("fichier")}));
        QVERIFY(QDir(dir.filePath(QStringLiteral("dossier")))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
