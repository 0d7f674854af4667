#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writers for the picture formats the editor reads, used by the tools that draw the data
// directory and the window pictures. Each returns the file's bytes, or nothing on failure.
namespace orvelink::pictures {

// GIF89a with one global palette. Pixels whose alpha is below half become the transparent
// colour; the others keep their colour. Up to 256 colours are kept exactly; beyond that the
// most used colours are kept and every pixel takes the nearest of them.
QByteArray encodeGif(const QImage &image);

// PNG through libpng: RGB, or RGBA when the image has an alpha channel.
QByteArray encodePng(const QImage &image);

// Baseline JPEG through libjpeg.
QByteArray encodeJpeg(const QImage &image, int quality = 90);

// 24-bit Windows bitmap, every colour exact.
QByteArray encodeBmp(const QImage &image);

// Encodes by the extension of path (case-insensitive) and writes the file, creating its folder.
// Returns an error message, empty on success.
QString save(const QImage &image, const QString &path);

} // namespace orvelink::pictures
