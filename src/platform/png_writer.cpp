/*
 * Encodes a page as a grayscale PNG in memory, then hands the finished bytes to write_whole_file,
 * so a failed encoding never reaches the path. Errors travel as text, and write_png takes an empty
 * string as success.
 */
#include "platform/png_writer.h"

#include "platform/whole_file_write.h"

#include <vector>

#ifdef VANTREL_HAVE_PNG
#include <png.h>
#endif

namespace vantrel {

#ifdef VANTREL_HAVE_PNG
namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// A string needs no flushing, but a null callback would make libpng fall back to its stdio flush,
// which expects a FILE pointer.
void no_flush(png_structp) {}

// The picture in memory; false when libpng gives up.
bool encode_png(const Page& page, std::string& out) {
    // Both modes come out at 640 x 400: mode 1 doubles its 320 columns, and rows are doubled in
    // either. In mode 1, page pixel (10, 5) fills x 20..21 and y 10..11.
    const int sx = page.mode == 1 ? 2 : 1;
    const int width = page.width * sx, height = kPageHeight * 2;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // The address of out becomes the pointer that append_bytes casts back, so its type here must
    // stay std::string.
    png_set_write_fn(png, &out, append_bytes, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] = pixel_at(page, x / sx, y / 2) ? 255 : 0;
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::string save_png(const Page& page, const std::string& path) {
    std::string bytes;
    if (!encode_png(page, bytes)) return "the picture could not be encoded";
    return write_whole_file(path, bytes);
}
#else
std::string save_png(const Page&, const std::string&) {
    return "built without PNG support (libpng not found)";
}
#endif

bool write_png(const Page& page, const std::string& path) {
    return save_png(page, path).empty();
}

} // namespace vantrel
