#pragma once

#include <QString>

namespace orvelink {

// Where the editor finds what lies beside its executable: the data directory "PkMnPics" with
// its pictures and the Feebas tile table, and the help file. Nothing there is ever written.
class DataDirectory
{
public:
    explicit DataDirectory(QString programDir);

    const QString &programDir() const { return m_programDir; }
    QString root() const;                        // <program>/PkMnPics
    QString file(const QString &relative) const; // <program>/PkMnPics/<relative>

    QString speciesPicture(int national) const;  // 025.gif
    QString unownPicture(QChar letter) const;    // Unown/A.gif ... Unown/¿.gif
    QString spindaBase() const;                  // Spinda/spinda.bmp
    QString spindaSpot(int k) const;             // Spinda/spot1.bmp ... spot4.bmp
    QString feebasMap() const;                   // Feebas/feebas.PNG
    QString feebasTiles() const;                 // Feebas/Hinbasu.sid
    QString bagPicture() const;                  // rubysapp.jpg
    QString aboutBackground() const;             // pkmnfond.bmp
    QString helpFile() const;                    // <program>/Orvelink.mhf

private:
    QString m_programDir;
};

} // namespace orvelink
