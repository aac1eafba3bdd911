#include "platform/jpegdecoder.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {
// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back
// to the decode, which gives up. Warnings (damaged data) make the decode give up too.
struct Errors
{
    jpeg_error_mgr manager {};
    std::jmp_buf jump {};
    bool warned = false;
};

[[noreturn]] void failed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

void message(j_common_ptr info, int level)
{
    if (level < 0)
        reinterpret_cast<Errors*>(info->err)->warned = true;
}

void silent(j_common_ptr)
{ }

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kQRgbOrder = JCS_EXT_BGRA; // 0xAARRGGBB as bytes: B, G, R, A
#else
constexpr J_COLOR_SPACE kQRgbOrder = JCS_EXT_ARGB;
#endif

// Dots per metre as Qt's reader takes them from the JFIF header.
void keepDensity(const jpeg_decompress_struct& info, QImage& image)
{
    if (info.density_unit == 1) {
        image.setDotsPerMeterX(int(100. * info.X_density / 2.54));
        image.setDotsPerMeterY(int(100. * info.Y_density / 2.54));
    } else if (info.density_unit == 2) {
        image.setDotsPerMeterX(int(100. * info.X_density));
        image.setDotsPerMeterY(int(100. * info.Y_density));
    }
}

// Only plain data between the jump point and its return: nothing there needs destroying.
bool decodeInto(jpeg_decompress_struct& info,
    Errors& errors,
    const QByteArray& bytes,
    const std::function<bool(QSize size)>& fits,
    QImage& image)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_mem_src(&info,
        reinterpret_cast<const unsigned char*>(bytes.constData()),
        static_cast<unsigned long>(bytes.size()));
    // Kept, so that a picture carrying any of them is left to Qt's reader.
    jpeg_save_markers(&info, JPEG_COM, 0xFFFF);
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF); // Exif: orientation
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF); // colour profile
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.marker_list
        || info.num_components != 3
        || (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB))
        return false;
    if (!fits(QSize(int(info.image_width), int(info.image_height))))
        return false;
    info.out_color_space = kQRgbOrder;
    if (!jpeg_start_decompress(&info))
        return false;
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        return false;
    std::array<JSAMPROW, 16> rows {};
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(rows.size(), info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = image.scanLine(int(first + i));
        if (jpeg_read_scanlines(&info, rows.data(), count) == 0)
            return false;
    }
    jpeg_finish_decompress(&info);
    keepDensity(info, image);
    return !errors.warned;
}
} // namespace

namespace JpegDecoder {
std::optional<QImage> decodePlainColour(
    const QByteArray& bytes, const std::function<bool(QSize size)>& fits)
{
    if (bytes.size() < 3 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8)
        return std::nullopt;
    jpeg_decompress_struct info {};
    Errors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failed;
    errors.manager.emit_message = message;
    errors.manager.output_message = silent;
    jpeg_create_decompress(&info);
    QImage image;
    const bool decoded = decodeInto(info, errors, bytes, fits, image);
    jpeg_destroy_decompress(&info);
    if (!decoded)
        return std::nullopt;
    return image;
}
} // namespace JpegDecoder
