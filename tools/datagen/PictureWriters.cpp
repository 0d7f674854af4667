/*
 * Turns a QImage into GIF, PNG, JPEG or BMP bytes in memory and puts them on disk. save picks the
 * encoder from the path's extension, and an encoder signals failure with an empty array, so a file
 * is opened only once its contents are complete. The GIF route is the longest: the opaque colours
 * are counted, choosePalette reduces them if needed, each pixel becomes a palette index and giflib
 * sends its output through writeToBuffer. PNG and JPEG go through libpng and libjpeg, while BMP
 * uses Qt's own writer. Nothing is kept between calls.
 */
#include "PictureWriters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <map>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace orvelink::pictures {
namespace {

// ---- GIF -------------------------------------------------------------------------------

int colourDistance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Green weighs most and blue least. The square root is left out because distances are only
    // compared with each other; the largest, 9 × 255² = 585225, fits an int.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Palette of at most room colours for the opaque pixels. Up to room colours are kept exactly;
// beyond that, median cut: the box of colours with the widest spread is split at its weighted
// median until there are room boxes, and each box gives its weighted average. Ordered maps
// keep the result independent of hash order.
std::vector<QRgb> choosePalette(const std::map<QRgb, int> &counts, int room)
{
    std::vector<QRgb> palette;
    if (static_cast<int>(counts.size()) <= room) {
        // The map hands out its keys in ascending order, which fixes the palette's order. No
        // opaque pixels means an empty palette.
        for (const auto &entry : counts)
            palette.push_back(entry.first);
        return palette;
    }
    struct Entry
    {
        int channel[3];
        int count;
    };
    std::vector<Entry> entries;
    for (const auto &[colour, count] : counts)
        entries.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});

    struct Box
    {
        // Half-open, and never empty. The boxes together cover entries without overlapping.
        size_t begin, end; // range of entries
        int widestChannel = 0;
        int spread = 0;
    };
    auto measure = [&entries](Box &box) {
        // Below any real spread, so the first channel is always accepted, even in a box of one
        // colour. On a tie the earlier channel stays.
        box.spread = -1;
        for (int c = 0; c < 3; ++c) {
            int low = 255, high = 0;
            for (size_t i = box.begin; i < box.end; ++i) {
                low = std::min(low, entries[i].channel[c]);
                high = std::max(high, entries[i].channel[c]);
            }
            if (high - low > box.spread) {
                box.spread = high - low;
                box.widestChannel = c;
            }
        }
    };
    std::vector<Box> boxes{{0, entries.size()}};
    measure(boxes[0]);
    while (static_cast<int>(boxes.size()) < room) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box &a, const Box &b) { return a.spread < b.spread; });
        // Entries are distinct colours, so a spread of 0 means a box with a single colour, which
        // cannot be split.
        if (widest->spread <= 0)
            break;
        Box box = *widest;
        const int c = box.widestChannel;
        // Only this box's own range is reordered, so the ranges held by other boxes keep their
        // colours.
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  entries.begin() + static_cast<std::ptrdiff_t>(box.end), [c](const Entry &a, const Entry &b) {
                      return a.channel[c] != b.channel[c] ? a.channel[c] < b.channel[c] : a.count > b.count;
                  });
        qint64 total = 0;
        for (size_t i = box.begin; i < box.end; ++i)
            total += entries[i].count;
        // Moves forward until the lower part holds at least half the pixels. Counts 5, 1, 1, 1
        // split after the first entry (5 × 2 ≥ 8), and 1, 1, 1, 1 after the second. Starting at
        // begin + 1 and stopping at end - 1 leaves at least one entry on each side.
        size_t split = box.begin + 1;
        for (qint64 seen = entries[box.begin].count; split < box.end - 1 && seen * 2 < total; ++split)
            seen += entries[split].count;
        Box lower{box.begin, split};
        Box upper{split, box.end};
        measure(lower);
        measure(upper);
        *widest = lower;
        // Must follow the assignment through widest, since growing the vector may invalidate that
        // iterator.
        boxes.push_back(upper);
    }
    for (const Box &box : boxes) {
        qint64 sum[3] = {0, 0, 0};
        qint64 total = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int c = 0; c < 3; ++c)
                sum[c] += qint64(entries[i].channel[c]) * entries[i].count;
            total += entries[i].count;
        }
        // Adding half the total before dividing rounds to the nearest value: a sum of 7 over 2
        // pixels gives 4, not 3. total is above 0 because no box is empty.
        const QRgb average = qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
                                  int((sum[2] + total / 2) / total));
        // Two boxes can average to the same colour, so the palette may end up smaller than room.
        if (std::find(palette.begin(), palette.end(), average) == palette.end())
            palette.push_back(average);
    }
    return palette;
}

int writeToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    // UserData is the QByteArray given to EGifOpen. giflib takes a return value other than length
    // for a write error.
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// ---- JPEG ------------------------------------------------------------------------------

struct JpegError
{
    // Must stay the first member: libjpeg only knows the manager's address, and jpegFail casts it
    // back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    // The destination's buffer lives here, outside the frame that setjmp saves.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
};

[[noreturn]] void jpegFail(j_common_ptr info)
{
    // libjpeg requires error_exit not to return, and its default handler ends the program. This
    // jump lands in encodeJpeg's setjmp branch instead.
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->escape, 1);
}

} // namespace

QByteArray encodeGif(const QImage &source)
{
    // GIF stores width and height in 16 bits.
    if (source.isNull() || source.width() > 65535 || source.height() > 65535)
        return {};
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();

    std::map<QRgb, int> counts;
    bool transparent = false;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) < 128)
                transparent = true;
            else
                ++counts[line[x] | 0xFF000000U];
        }
    }
    // A picture with transparent pixels gives up one of the 256 entries for them; their index
    // follows the last colour.
    std::vector<QRgb> palette = choosePalette(counts, transparent ? 255 : 256);
    const int transparentIndex = transparent ? static_cast<int>(palette.size()) : NO_TRANSPARENT_COLOR;

    int bits = 1;
    // GIF colour tables have a power of two as their size. Five colours and the transparent entry
    // need 6 places, so bits becomes 3 and the two unused entries stay black.
    while ((1 << bits) < static_cast<int>(palette.size()) + (transparent ? 1 : 0))
        ++bits;
    std::vector<GifColorType> colours(static_cast<size_t>(1) << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] =
            GifColorType{static_cast<GifByteType>(qRed(palette[i])), static_cast<GifByteType>(qGreen(palette[i])),
                         static_cast<GifByteType>(qBlue(palette[i]))};

    // Remembers the nearest entry for each colour, so the palette is searched once per distinct
    // colour and not once per pixel.
    QHash<QRgb, int> indexOf;
    std::vector<GifByteType> raster(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            int index = transparentIndex;
            if (qAlpha(line[x]) >= 128) {
                const QRgb colour = line[x] | 0xFF000000U;
                auto found = indexOf.constFind(colour);
                if (found == indexOf.constEnd()) {
                    int best = 0;
                    // An opaque pixel has been counted above, so the palette has at least one
                    // entry here. The search stops early at distance 0, an exact match.
                    int bestDistance = colourDistance(palette[0], colour);
                    for (size_t i = 1; i < palette.size() && bestDistance > 0; ++i) {
                        const int distance = colourDistance(palette[i], colour);
                        if (distance < bestDistance) {
                            best = static_cast<int>(i);
                            bestDistance = distance;
                        }
                    }
                    found = indexOf.insert(colour, best);
                }
                index = *found;
            }
            raster[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                static_cast<GifByteType>(index);
        }
    }

    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, writeToBuffer, &error);
    if (!gif)
        return {};
    // Selects GIF89, which the transparency extension needs, and has to be set before the screen
    // description writes the header.
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(1 << bits, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;
    if (ok && transparent) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        // The control block applies to the image after it, so it must be written before the image
        // description.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, raster.data() + static_cast<size_t>(y) * static_cast<size_t>(width), width) == GIF_OK;
    // The call stands before && ok so that it runs after an earlier failure too; otherwise gif
    // would leak.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    // giflib works on its own copy of the map, so this one is still ours to free.
    GifFreeMapObject(map);
    return ok ? bytes : QByteArray();
}

QByteArray encodePng(const QImage &source)
{
    if (source.isNull())
        return {};
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Counted in samples, one byte each here.
    const auto stride = static_cast<png_int_32>(image.bytesPerLine());
    png_alloc_size_t size = 0;
    // With no buffer given, this call only works out the size needed; the second one writes.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.constBits(), stride, nullptr)) {
        png_image_free(&png);
        return {};
    }
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.constBits(), stride, nullptr)) {
        png_image_free(&png);
        return {};
    }
    bytes.truncate(static_cast<qsizetype>(size));
    return bytes;
}

QByteArray encodeJpeg(const QImage &source, int quality)
{
    if (source.isNull())
        return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    // Must be set before the first libjpeg call that can fail. A later error comes back here with
    // a nonzero result, and the half-built state is released.
    if (setjmp(error.escape)) {
        jpeg_destroy_compress(&info);
        std::free(error.buffer);
        return {};
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the buffer with malloc and enlarges it as needed, but leaves freeing it to
    // the caller, hence std::free on both ways out.
    jpeg_mem_dest(&info, &error.buffer, &error.size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so they come after it, and the quality comes after
    // them because they would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg wants a non-const row but only reads it. next_scanline advances with each row
        // written, which ends the loop.
        auto row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Valid only after jpeg_finish_compress, which flushes the last bytes and sets the final
    // buffer and size. The bytes are copied because the buffer is freed below.
    QByteArray bytes(reinterpret_cast<const char *>(error.buffer), static_cast<qsizetype>(error.size));
    jpeg_destroy_compress(&info);
    std::free(error.buffer);
    return bytes;
}

QByteArray encodeBmp(const QImage &source)
{
    if (source.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB32 drops alpha but keeps all 8 bits of each channel, so colours come through unchanged.
    if (!source.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
        return {};
    return bytes;
}

QString save(const QImage &image, const QString &path)
{
    const QString kind = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (kind == QLatin1String("gif"))
        bytes = encodeGif(image);
    else if (kind == QLatin1String("png"))
        bytes = encodePng(image);
    else if (kind == QLatin1String("jpg") || kind == QLatin1String("jpeg"))
        bytes = encodeJpeg(image);
    else if (kind == QLatin1String("bmp"))
        bytes = encodeBmp(image);
    else
        return QStringLiteral("unknown picture format: %1").arg(path);
    if (bytes.isEmpty())
        return QStringLiteral("cannot encode %1").arg(path);
    // The result is not looked at, as a missing directory makes the open below fail and be
    // reported there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace orvelink::pictures
