/*
 * Reads single pixels out of a finished frame and writes the frame to a PNG, at its own size or
 * another. Each pixel of the file covers a box of the frame. The box is averaged while its colours
 * are still premultiplied, and only the mean is divided by its alpha, so that clear pixels do not
 * darken the edges of drawn ones.
 */
#include "host/sdl/snapshot.h"

#include "host/sdl/sdl_handles.h"

#include <SDL_image.h>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace fobby {
namespace {

constexpr double full = 255;

glm::u8vec4 pixel_at(const snapshot& frame, int x, int y) {
    // Callers count rows from the top, while the top row is stored last: in a frame 10 high, y 0
    // reads stored row 9.
    return frame.pixels[static_cast<std::size_t>(frame.size.y - 1 - y) * frame.size.x + x];
}

/// The mean colour of a box, each pixel counting by how much of it lies inside.
glm::dvec4 mean_over(const snapshot& frame, glm::dvec2 from, glm::dvec2 to) {
    const glm::ivec2 first = from;
    // Held to the frame, since rounding may put the far edge of the last box just past it.
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(to)), frame.size);
    glm::dvec4 sum{};
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const glm::dvec2 inside = glm::min(glm::dvec2(x + 1, y + 1), to) - glm::max(glm::dvec2(x, y), from);
            sum += glm::dvec4(pixel_at(frame, x, y)) * inside.x * inside.y;
        }
    }
    return sum / ((to.x - from.x) * (to.y - from.y));
}

glm::u8vec4 as_stored(glm::dvec4 mean, bool with_alpha) {
    const double alpha = with_alpha ? mean.a : full;
    // PNG stores colours without alpha multiplied in: 50 at alpha 102 becomes 125. The floor of 1
    // avoids dividing by zero, and the cap keeps a colour brighter than its alpha within a byte.
    const glm::dvec3 straight = glm::min(glm::dvec3(mean) * full / glm::max(alpha, 1.0), full);
    return glm::round(glm::dvec4(straight, alpha));
}

} // namespace

colour snapshot::at(int x, int y) const {
    const glm::u8vec4 pixel = pixel_at(*this, x, y);
    return {pixel.r, pixel.g, pixel.b};
}

bool snapshot::save_png(const std::string& path, const png_options& options) const {
    const glm::ivec2 saved = options.size == glm::ivec2() ? size : options.size;
    // Without alpha the file has no alpha channel, so that whoever reads it knows it is opaque.
    const sdl_surface file(options.with_alpha
                               ? SDL_CreateRGBSurfaceWithFormat(0, saved.x, saved.y, 32, SDL_PIXELFORMAT_RGBA32)
                               : SDL_CreateRGBSurfaceWithFormat(0, saved.x, saved.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!file) return false;

    const glm::dvec2 step = glm::dvec2(size) / glm::dvec2(saved);
    for (int y = 0; y < saved.y; ++y)
        for (int x = 0; x < saved.x; ++x) {
            const glm::u8vec4 stored = as_stored(
                mean_over(*this, glm::dvec2(x, y) * step, glm::dvec2(x + 1, y + 1) * step), options.with_alpha);
            auto* const at = static_cast<std::uint8_t*>(file->pixels) + std::ptrdiff_t{y} * file->pitch +
                             std::ptrdiff_t{file->format->BytesPerPixel} * x;
            // Three bytes for an opaque file, which drops the alpha, or four.
            std::copy_n(glm::value_ptr(stored), file->format->BytesPerPixel, at);
        }
    return IMG_SavePNG(file.get(), path.c_str()) == 0;
}

} // namespace fobby
