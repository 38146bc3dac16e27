#include "platform/png_writer.h"

#include <cstdio>
#include <vector>

#ifdef VANTREL_HAVE_PNG
#include <png.h>
#endif

namespace vantrel {

#ifdef VANTREL_HAVE_PNG
bool write_png(const Page& page, const std::string& path) {
    const int sx = page.mode == 1 ? 2 : 1;
    const int width = page.width * sx, height = kPageHeight * 2;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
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
    return std::fclose(f) == 0;
}
#else
bool write_png(const Page&, const std::string&) {
    return false;
}
#endif

} // namespace vantrel
