#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

namespace orvelink {

class DataDirectory;

namespace spinda {

// Top-left corner of spot k (1 to 4) in the 64 x 64 picture: a fixed offset plus one hex digit
// of the personality value per coordinate.
QPoint spotOrigin(int k, quint32 pid);

// Paints one spot: where the spot bitmap is pure black, a picture pixel of one of the three body
// colours takes the matching spot colour. Outline, background and pixels already recoloured by an
// earlier spot stay as they are; spot pixels beyond the picture are skipped.
void paintSpot(QImage &picture, const QImage &spot, QPoint origin);

// The base picture with the four spots of this personality value.
QImage paint(const QImage &base, const std::array<QImage, 4> &spots, quint32 pid);

struct Painted
{
    enum class Status { Ok, NoDirectory, Failed };
    Status status = Status::Ok;
    QImage image;  // Ok: the painted picture
    QString error; // Failed: French message naming the picture that could not be read
};

// Loads "spinda.bmp" and the four spot bitmaps from the data directory and paints them. Without a
// Spinda folder nothing is read (NoDirectory); a missing or unreadable picture inside it fails.
Painted paintFromFiles(const DataDirectory &data, quint32 pid);

} // namespace spinda

namespace unown {

// The letter number 0 to 255 the game draws an Unown's form from.
int letterNumber(quint32 pid);

// The form of a letter number: "A" to "Z", then "¡" for "!" and "¿" for "?" (the file names).
QChar formLetter(int letterNumber);

// The picture file of the form this personality value gives.
QString formPicture(const DataDirectory &data, quint32 pid);

} // namespace unown

} // namespace orvelink
