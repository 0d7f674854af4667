/*
 * Decodes GIF, PNG, JPEG and BMP bytes into a QImage, or into a French message when a decoder
 * refuses them. load reads the file and passes its suffix to decode, which picks one decoder per
 * format; each gives back a Loaded with either the image or the error filled. Each decoder has to
 * release its library's object on the ways out it handles itself, and those for GIF, PNG and JPEG
 * bound the dimensions before they allocate pixels. withClearBackground works on an image already
 * decoded and shares nothing with them.
 */
#include "core/state/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPoint>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace orvelink::pictures {
namespace {

QString decodeError(const QString &format, const QString &detail)
{
    return QCoreApplication::translate("Pictures", "Image %1 invalide\u00A0: %2").arg(format.toUpper(), detail);
}

QString unsupportedSize()
{
    return QCoreApplication::translate("Pictures", "dimensions non prises en charge");
}

// ---- GIF -------------------------------------------------------------------------------

struct GifSource
{
    // Borrowed: the array must outlive the GifFileType that reads through it.
    const QByteArray *bytes;
    qsizetype position;
};

// giflib's read callback. At the end of the data it copies what is left and returns that shorter
// count, 0 once nothing remains, which giflib takes as a failed read.
int readGif(GifFileType *gif, GifByteType *buffer, int length)
{
    auto *source = static_cast<GifSource *>(gif->UserData);
    const qsizetype left = source->bytes->size() - source->position;
    const int n = static_cast<int>(qMin<qsizetype>(left, length));
    std::memcpy(buffer, source->bytes->constData() + source->position, static_cast<size_t>(n));
    source->position += n;
    return n;
}

Loaded decodeGif(const QByteArray &bytes)
{
    GifSource source{&bytes, 0};
    int error = 0;
    GifFileType *gif = DGifOpen(&source, readGif, &error);
    if (!gif)
        return {{}, decodeError(QStringLiteral("gif"), QString::fromUtf8(GifErrorString(error)))};
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1 || gif->SWidth <= 0 || gif->SHeight <= 0 ||
        gif->SWidth > 4096 || gif->SHeight > 4096) {
        // giflib has set no error when the file was read well and one of the limits above refused
        // it, so a code is supplied for the message. It is read before DGifCloseFile frees gif.
        const QString detail = QString::fromUtf8(GifErrorString(gif->Error ? gif->Error : D_GIF_ERR_DATA_TOO_BIG));
        DGifCloseFile(gif, &error);
        return {{}, decodeError(QStringLiteral("gif"), detail)};
    }

    const SavedImage &frame = gif->SavedImages[0];
    // A frame's own palette goes before the one shared by the file; a GIF may lack both.
    const ColorMapObject *map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    if (!map) {
        DGifCloseFile(gif, &error);
        return {{}, decodeError(QStringLiteral("gif"), QCoreApplication::translate("Pictures", "palette absente"))};
    }
    GraphicsControlBlock control{};
    // Set beforehand because a frame without a graphics control extension leaves control
    // untouched, and index 0 would then pass for the transparent colour.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, 0, &control);

    QImage image(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The background colour fills the canvas only when the frame has no transparent colour;
    // otherwise what the frame does not cover stays see-through.
    if (control.TransparentColor == NO_TRANSPARENT_COLOR && gif->SColorMap &&
        gif->SBackGroundColor < gif->SColorMap->ColorCount) {
        const GifColorType &bg = gif->SColorMap->Colors[gif->SBackGroundColor];
        image.fill(qRgb(bg.Red, bg.Green, bg.Blue));
    }
    const GifImageDesc &desc = frame.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
        // The frame may be smaller than the canvas or stick out of it, so it is clipped pixel by
        // pixel: on a canvas 16 wide, a frame at Left 10 with Width 8 loses its columns 6 and 7.
        const int targetY = desc.Top + y;
        if (targetY < 0 || targetY >= image.height())
            continue;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(targetY));
        for (int x = 0; x < desc.Width; ++x) {
            const int targetX = desc.Left + x;
            if (targetX < 0 || targetX >= image.width())
                continue;
            const int index = frame.RasterBits[y * desc.Width + x];
            // A skipped pixel keeps the fill laid down above. The test against ColorCount also
            // keeps the palette read in bounds.
            if (index == control.TransparentColor || index >= map->ColorCount)
                continue;
            const GifColorType &c = map->Colors[index];
            line[targetX] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    DGifCloseFile(gif, &error);
    return {image, {}};
}

// ---- PNG -------------------------------------------------------------------------------

Loaded decodePng(const QByteArray &bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<size_t>(bytes.size())))
        return {{}, decodeError(QStringLiteral("png"), QString::fromUtf8(png.message))};
    if (png.width == 0 || png.height == 0 || png.width > 8192 || png.height > 8192) {
        // Needed only here, between the two calls: libpng frees its own data when either of them
        // fails, and when the second succeeds.
        png_image_free(&png);
        return {{}, decodeError(QStringLiteral("png"), unsupportedSize())};
    }
    png.format = PNG_FORMAT_BGRA; // QImage::Format_ARGB32 in memory on a little-endian machine
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (!png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr))
        return {{}, decodeError(QStringLiteral("png"), QString::fromUtf8(png.message))};
    return {image, {}};
}

// ---- JPEG ------------------------------------------------------------------------------

struct JpegError
{
    // Must stay the first member: jpegFail turns libjpeg's pointer to the manager back into a
    // JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted while info is still
// whole, then control jumps to the setjmp in decodeJpeg.
[[noreturn]] void jpegFail(j_common_ptr info)
{
    auto *error = reinterpret_cast<JpegError *>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->escape, 1);
}

// A warning (a truncated or damaged stream, which would decode with a grey fill) is a failure.
void jpegMessage(j_common_ptr info, int level)
{
    // Warnings come with level -1; trace messages have 0 or more and are dropped.
    if (level < 0)
        jpegFail(info);
}

Loaded decodeJpeg(const QByteArray &bytes)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegMessage;
    // Everything setjmp must preserve lives outside this frame or is volatile.
    QImage *volatile image = new QImage;
    // Zero on the first pass; a libjpeg failure further down comes back here with 1. The jump runs
    // no destructors, which is why the image is held by a plain pointer and deleted by hand on
    // each way out. A local with a destructor must not be alive across the libjpeg calls below.
    if (setjmp(error.escape)) {
        jpeg_destroy_decompress(&info);
        delete image;
        return {{}, decodeError(QStringLiteral("jpeg"), QString::fromLocal8Bit(error.message))};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // jpeg_read_header sets the defaults, so this has to come after it and before
    // jpeg_start_decompress, which fixes the output format. Three components then match the 3-byte
    // pixels of Format_RGB888.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width > 8192 || info.output_height > 8192 || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        delete image;
        return {{}, decodeError(QStringLiteral("jpeg"), unsupportedSize())};
    }
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    // libjpeg advances output_scanline itself, and each row is written straight into the image.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    Loaded loaded{image->convertToFormat(QImage::Format_RGB32), {}};
    delete image;
    return loaded;
}

// ---- BMP -------------------------------------------------------------------------------

Loaded decodeBmp(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        return {{}, decodeError(QStringLiteral("bmp"), reader.errorString())};
    return {image, {}};
}

} // namespace

// The format given decides, not the content: PNG bytes named "gif" go to giflib and come back as
// an error.
Loaded decode(const QByteArray &bytes, const QString &format)
{
    const QString kind = format.toLower();
    if (kind == QLatin1String("gif"))
        return decodeGif(bytes);
    if (kind == QLatin1String("png"))
        return decodePng(bytes);
    if (kind == QLatin1String("jpg") || kind == QLatin1String("jpeg"))
        return decodeJpeg(bytes);
    if (kind == QLatin1String("bmp"))
        return decodeBmp(bytes);
    return {{}, QCoreApplication::translate("Pictures", "Format d'image non reconnu\u00A0: %1").arg(format)};
}

Loaded load(const QString &path)
{
    QFile file(path);
    // Both fields stay empty, so a caller tells a missing file by a null image without an error.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QCoreApplication::translate("Pictures", "Impossible d'ouvrir le fichier %1").arg(path)};
    const QByteArray bytes = file.readAll();
    Loaded loaded = decode(bytes, QFileInfo(path).suffix());
    if (!loaded.error.isEmpty())
        loaded.error += QStringLiteral("\n") + path;
    return loaded;
}

// A flood fill from the edges through the four direct neighbours, not the diagonals. In a 5x5
// white bitmap with a black 3x3 ring in the middle, the 16 border pixels are cleared and the white
// centre stays.
QImage withClearBackground(const QImage &bitmap)
{
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const QRgb key = image.pixel(0, image.height() - 1);
    // Needed for more than speed: the fill ends because a cleared pixel no longer equals key,
    // which would not hold if key were itself fully transparent.
    if (qAlpha(key) == 0)
        return image;
    std::vector<QPoint> reached;
    // Clears the pixel before queuing it, so each one is queued at most once. The bounds are
    // tested here so that the callers can pass neighbours outside the image.
    const auto clear = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y) == key) {
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
            reached.emplace_back(x, y);
        }
    };
    // All four edges are seeds, so background areas that the drawing cuts off from one another are
    // still reached.
    for (int x = 0; x < image.width(); ++x) {
        clear(x, 0);
        clear(x, image.height() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        clear(0, y);
        clear(image.width() - 1, y);
    }
    while (!reached.empty()) {
        const QPoint at = reached.back();
        reached.pop_back();
        clear(at.x() - 1, at.y());
        clear(at.x() + 1, at.y());
        clear(at.x(), at.y() - 1);
        clear(at.x(), at.y() + 1);
    }
    return image;
}

} // namespace orvelink::pictures
