#include "host/sdl/png_rows.h"

#include <png.h>

#include <csetjmp>

namespace fobby {
namespace {

/// Such as an unusual colour profile: the picture is still read as it is.
void ignore_warning(png_structp /*png*/, png_const_charp /*message*/) {}

} // namespace

// libpng reports a damaged file by jumping back to the setjmp of the function that called it, so the functions that
// call it hold nothing that needs destroying.

png_rows::png_rows(const std::string& path) : file(std::fopen(path.c_str(), "rb")) {
    if (!file) return;
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignore_warning);
    if (png) info = png_create_info_struct(png);
    open = info && read_header();
}

png_rows::~png_rows() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
}

bool png_rows::read_header() {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    const png_byte colours = png_get_color_type(png, info);
    alpha = (colours & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    pixels = {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
    return pixels.x > 0 && png_get_rowbytes(png, info) == sizeof(glm::u8vec4) * static_cast<std::size_t>(pixels.x);
}

bool png_rows::read(std::span<glm::u8vec4> texels) {
    if (!open) return false;
    if (setjmp(png_jmpbuf(png))) return open = false;
    const auto width = static_cast<std::size_t>(pixels.x);
    for (std::size_t row = 0; row + width <= texels.size(); row += width)
        png_read_row(png, reinterpret_cast<png_bytep>(texels.data() + row), nullptr);
    return true;
}

} // namespace fobby
