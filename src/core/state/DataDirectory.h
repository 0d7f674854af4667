#pragma once

#include <QString>
#include <QStringList>

namespace orvelink {

// Where the editor finds what it reads besides the state: the data directory "PkMnPics" with
// its pictures and the Feebas tile table, and the help file, both in one folder (beside the
// executable in the build tree, in the data folder of an install). Nothing there is ever written.
class DataDirectory
{
public:
    explicit DataDirectory(QString programDir);

    // The folder that holds the data directory or the help file, searched in this order: the
    // executable's own folder (the build tree, a copy kept in one folder), the install's data
    // folder relative to it ("../share/orvelink" in the standard layout), then "orvelink" in
    // each of sharedDataFolders (the user's and the system's data folders by default). When
    // none holds them, the executable's folder, so the messages about missing files name it.
    static QString locate(const QString &executableDir);
    static QString locate(const QString &executableDir, const QStringList &sharedDataFolders);

    const QString &programDir() const { return m_programDir; }
    QString root() const;                        // <folder>/PkMnPics
    QString file(const QString &relative) const; // <folder>/PkMnPics/<relative>

    QString speciesPicture(int national) const; // 025.gif
    QString unownPicture(QChar letter) const;   // Unown/A.gif ... Unown/¿.gif
    QString spindaBase() const;                 // Spinda/spinda.bmp
    QString spindaSpot(int k) const;            // Spinda/spot1.bmp ... spot4.bmp
    QString feebasMap() const;                  // Feebas/feebas.PNG
    QString feebasTiles() const;                // Feebas/Hinbasu.sid
    QString bagPicture() const;                 // rubysapp.jpg
    QString aboutBackground() const;            // pkmnfond.bmp
    QString helpFile() const;                   // <folder>/Orvelink.mhf, Orvelink_en.mhf in English

private:
    QString m_programDir;
};

} // namespace orvelink
