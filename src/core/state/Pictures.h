#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orvelink::pictures {

struct Loaded
{
    QImage image;  // null when the file is missing or could not be decoded
    QString error; // French message of the decoder; empty when the file is missing or fine
};

// Decodes a picture file by its extension (case-insensitive): GIF through giflib (first
// frame, with its transparent colour), PNG through libpng, JPEG through libjpeg, BMP through
// Qt. A missing file is no error.
Loaded load(const QString &path);

// The same from bytes already in memory (resources, tests, fuzzing); format is "gif", "png",
// "jpg" or "bmp".
Loaded decode(const QByteArray &bytes, const QString &format);

// A bitmap shown as a transparent picture: the colour of its bottom-left pixel is its background,
// made see-through where it reaches the edges (the same colour enclosed by the drawing stays).
QImage withClearBackground(const QImage &bitmap);

} // namespace orvelink::pictures
