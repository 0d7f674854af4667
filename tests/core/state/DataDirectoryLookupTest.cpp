// Where the program finds its data directory and help file: beside the executable in the build
// tree, in the install's data folder, or in the user's or the system's data folders.
#include "core/state/DataDirectory.h"

#include "core/data/Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelink;

// The install's data folder seen from its executable's folder, as the build installs it.
#ifndef ORVELINK_INSTALLED_DATA_FROM_BIN
#define ORVELINK_INSTALLED_DATA_FROM_BIN "../share/orvelink"
#endif

class DataDirectoryLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFolderThatHoldsTheData_data();
    void findsTheFolderThatHoldsTheData();
    void helpFileFollowsTheLanguage();
};

void DataDirectoryLookupTest::findsTheFolderThatHoldsTheData_data()
{
    // A fake layout under one folder: "bin" is the executable's folder, "install" the data folder
    // of an install, "user" and "system" the shared data folders. Paths ending in "/" are made
    // as folders, the others as files.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree: beside the executable") << QStringList{"bin/PkMnPics/", "bin/Orvelink.mhf"} << "bin";
    QTest::newRow("install") << QStringList{"install/PkMnPics/", "install/Orvelink.mhf"} << "install";
    QTest::newRow("install, the help file alone") << QStringList{"install/Orvelink.mhf"} << "install";
    QTest::newRow("install, the data directory alone") << QStringList{"install/PkMnPics/"} << "install";
    QTest::newRow("beside the executable before the install")
        << QStringList{"bin/PkMnPics/", "install/PkMnPics/", "install/Orvelink.mhf"} << "bin";
    QTest::newRow("the install before the shared folders")
        << QStringList{"install/PkMnPics/", "user/orvelink/PkMnPics/"} << "install";
    QTest::newRow("the user's before the system's")
        << QStringList{"user/orvelink/PkMnPics/", "system/orvelink/PkMnPics/"} << "user/orvelink";
    QTest::newRow("the system's") << QStringList{"system/orvelink/Orvelink.mhf"} << "system/orvelink";
    // A file named like the data directory does not hold pictures.
    QTest::newRow("a file named PkMnPics") << QStringList{"bin/PkMnPics", "install/PkMnPics/"} << "install";
    QTest::newRow("nowhere: the executable's folder") << QStringList{"user/PkMnPics/"} << "bin";
}

void DataDirectoryLookupTest::findsTheFolderThatHoldsTheData()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString install = QDir::cleanPath(bin + QLatin1Char('/') + QStringLiteral(ORVELINK_INSTALLED_DATA_FROM_BIN));
    QVERIFY(QDir().mkpath(bin));
    for (QString path : present) {
        path.replace(QRegularExpression(QStringLiteral("^install")), install);
        if (!QDir::isAbsolutePath(path))
            path = root.filePath(path);
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    const QString want = expected == QLatin1String("install") ? install : root.filePath(expected);
    const QStringList shared{root.filePath(QStringLiteral("user")), root.filePath(QStringLiteral("system"))};
    QCOMPARE(DataDirectory::locate(bin, shared), want);
}

void DataDirectoryLookupTest::helpFileFollowsTheLanguage()
{
    const DataDirectory data(QStringLiteral("/opt/orvelink/"));
    language::setCurrent(language::Language::English);
    QCOMPARE(data.helpFile(), QStringLiteral("/opt/orvelink/Orvelink_en.mhf"));
    language::setCurrent(language::Language::French);
    QCOMPARE(data.helpFile(), QStringLiteral("/opt/orvelink/Orvelink.mhf"));
}

QTEST_GUILESS_MAIN(DataDirectoryLookupTest)
#include "DataDirectoryLookupTest.moc"
