/*
 * Turns a personality value into what the player sees of two species: Spinda's spots and Unown's
 * letter. For Spinda, paintFromFiles reads the base picture and four spot bitmaps, then paint
 * stamps each spot at the corner spotOrigin takes from the value. A picture that cannot be read
 * leaves the result without an image and is told through the status. For Unown, formPicture goes
 * from letter number to form character to picture file. No state is kept between calls.
 */
#include "core/pokemon/SpindaPattern.h"

#include "core/state/DataDirectory.h"
#include "core/state/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvelink {

namespace spinda {
namespace {

struct Recolour
{
    QRgb body;
    QRgb spot;
};

// No spot colour is also a body colour, so where two spots overlap a pixel is recoloured once at
// most.
constexpr Recolour kRecolours[] = {
    {0xC0B080, 0xB05828},
    {0xE0D0A0, 0xD86838},
    {0xF0E0A8, 0xD88848},
};

} // namespace

QPoint spotOrigin(int k, quint32 pid)
{
    // With 0x12345678, spot 1 takes digits 2 and 1 and lands at (28, 26).
    const auto digit = [pid](int shift) { return static_cast<int>((pid >> shift) & 0xF); };
    switch (k) {
    case 1:
        return {26 + digit(24), 25 + digit(28)};
    case 2:
        return {14 + digit(16), 24 + digit(20)};
    case 3:
        return {32 + digit(8), 7 + digit(12)};
    case 4:
        return {8 + digit(0), 6 + digit(4)};
    default:
        return {};
    }
}

void paintSpot(QImage &picture, const QImage &spot, QPoint origin)
{
    // The rows below are accessed as QRgb, which needs 32 bits per pixel.
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage shape = spot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shape.height(); ++y) {
        const int py = y + origin.y();
        if (py < 0 || py >= picture.height())
            continue;
        const auto *spotRow = reinterpret_cast<const QRgb *>(shape.constScanLine(y));
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(py));
        for (int x = 0; x < shape.width(); ++x) {
            const int px = x + origin.x();
            // The mask drops the alpha byte, so only the spot's colour decides.
            if (px < 0 || px >= picture.width() || (spotRow[x] & RGB_MASK) != 0)
                continue;
            for (const Recolour &recolour : kRecolours) {
                if ((row[px] & RGB_MASK) == recolour.body) {
                    // The pixel's own alpha is kept.
                    row[px] = (row[px] & ~RGB_MASK) | recolour.spot;
                    break;
                }
            }
        }
    }
}

QImage paint(const QImage &base, const std::array<QImage, 4> &spots, quint32 pid)
{
    QImage picture = base.convertToFormat(QImage::Format_ARGB32);
    for (int k = 1; k <= 4; ++k)
        paintSpot(picture, spots[static_cast<std::size_t>(k - 1)], spotOrigin(k, pid));
    return picture;
}

Painted paintFromFiles(const DataDirectory &data, quint32 pid)
{
    Painted painted;
    if (!QFileInfo(QFileInfo(data.spindaBase()).path()).isDir()) {
        painted.status = Painted::Status::NoDirectory;
        return painted;
    }
    const auto read = [&painted](const QString &path) {
        pictures::Loaded loaded = pictures::load(path);
        // Only the first failure sets the status and message; an empty loader error is told as a
        // missing file.
        if (loaded.image.isNull() && painted.status == Painted::Status::Ok) {
            painted.status = Painted::Status::Failed;
            const QString shown = QDir::toNativeSeparators(path);
            painted.error = loaded.error.isEmpty()
                                ? QCoreApplication::translate(
                                      "SpindaPattern", "Impossible de trouver l'image\n%1\nRéinstallez l'éditeur "
                                                       "pour corriger cela.")
                                      .arg(shown)
                                : QCoreApplication::translate("SpindaPattern", "Impossible de lire l'image\n%1\n%2")
                                      .arg(shown, loaded.error);
        }
        return loaded.image;
    };
    const QImage base = read(data.spindaBase());
    std::array<QImage, 4> spots;
    // Stops at the first picture that fails, so without a base no spot is read.
    for (int k = 1; k <= 4 && painted.status == Painted::Status::Ok; ++k)
        spots[static_cast<std::size_t>(k - 1)] = read(data.spindaSpot(k));
    if (painted.status == Painted::Status::Ok)
        painted.image = paint(base, spots, pid);
    return painted;
}

} // namespace spinda

namespace unown {

int letterNumber(quint32 pid)
{
    // The two low bits of each byte, highest byte first: 0x01020301 gives 64 + 32 + 12 + 1 = 109,
    // which formLetter wraps to 25, Z.
    return static_cast<int>(((pid >> 24) & 3) * 64 + ((pid >> 16) & 3) * 16 + ((pid >> 8) & 3) * 4 + (pid & 3));
}

QChar formLetter(int letterNumber)
{
    static const QString forms = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ¡¿");
    // The second remainder keeps a negative number in range: -1 gives 27, the last form.
    return forms.at(((letterNumber % 28) + 28) % 28);
}

QString formPicture(const DataDirectory &data, quint32 pid)
{
    return data.unownPicture(formLetter(letterNumber(pid)));
}

} // namespace unown

} // namespace orvelink
