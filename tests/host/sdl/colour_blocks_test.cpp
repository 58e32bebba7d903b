#include "host/sdl/colour_blocks.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace fobby {
namespace {

using texel = glm::u8vec4;

/// Decodes as a graphics driver does. A block whose first end colour has the greater code has two steps between its
/// ends; any other has one step halfway, and transparent black.
std::vector<texel> decoded(std::span<const colour_block> blocks, glm::ivec2 size) {
    const auto widened = [](int code) {
        const int red = code >> 11;
        const int green = code >> 5 & 63;
        const int blue = code & 31;
        return glm::ivec3(red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2);
    };
    const int across = (size.x + 3) / 4;
    std::vector<texel> texels(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const colour_block& block = blocks[static_cast<std::size_t>(y / 4) * across + x / 4];
            const int first = block[0] | block[1] << 8;
            const int second = block[2] | block[3] << 8;
            const glm::ivec3 ends[2] = {widened(first), widened(second)};
            const int step = block[4 + y % 4] >> (2 * (x % 4)) & 3;
            texel& out = texels[static_cast<std::size_t>(y) * size.x + x];
            if (step < 2) {
                out = texel(ends[step], 255);
            } else if (first > second) {
                out = texel(step == 2 ? (2 * ends[0] + ends[1]) / 3 : (ends[0] + 2 * ends[1]) / 3, 255);
            } else {
                out = step == 2 ? texel((ends[0] + ends[1]) / 2, 255) : texel(0);
            }
        }
    return texels;
}

std::vector<texel> picture(glm::ivec2 size, const std::function<texel(int, int)>& texel_at) {
    std::vector<texel> texels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) texels.push_back(texel_at(x, y));
    return texels;
}

int largest_difference(texel one, texel other) {
    const glm::ivec4 off = glm::abs(glm::ivec4(one) - glm::ivec4(other));
    return std::max({off.r, off.g, off.b, off.a});
}

TEST(colour_blocks, each_texel_comes_back_near_what_it_was) {
    struct sample {
        std::string name;
        glm::ivec2 size;
        std::function<texel(int, int)> texel_at;
        int most_off; // in any channel of any texel
    };
    const std::vector<sample> samples = {
        // Most levels lie between the steps of 5 and 6 bits, and are met a third of the way between two of them.
        {"one colour", {8, 8}, [](int, int) { return texel(77, 130, 1, 255); }, 1},
        {"black and white", {8, 4}, [](int x, int y) { return texel(glm::u8vec3((x + y) % 2 ? 255 : 0), 255); }, 0},
        {"a gentle gradient", {64, 64}, [](int x, int y) { return texel(100 + x / 2, 40 + y, 77, 255); }, 5},
        {"a steep gradient", {64, 64}, [](int x, int y) { return texel(x * 4, 255 - y * 4, 128, 255); }, 8},
        // Rows and columns part way into a block are filled out, and must not spoil the texels that are there.
        {"an odd size",
         {6, 3},
         [](int x, int y) { return (x + y) % 2 ? texel(200, 40, 120, 255) : texel(16, 180, 60, 255); },
         4},
    };
    for (const sample& each : samples) {
        const std::vector<texel> texels = picture(each.size, each.texel_at);
        const std::vector<colour_block> blocks = colour_blocks(texels, each.size.x);
        ASSERT_EQ(blocks.size(), static_cast<std::size_t>((each.size.x + 3) / 4 * ((each.size.y + 3) / 4)))
            << each.name;
        const std::vector<texel> seen = decoded(blocks, each.size);
        int most_off = 0;
        for (std::size_t at = 0; at < texels.size(); ++at)
            most_off = std::max(most_off, largest_difference(seen[at], texels[at]));
        EXPECT_LE(most_off, each.most_off) << each.name;
    }
}

TEST(colour_blocks, a_large_picture_codes_as_its_rows_would_alone_and_is_never_transparent) {
    // Large enough to be shared among cores, and with flat patches, whose two end colours may come out the same.
    const glm::ivec2 size{512, 300};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> level(0, 255);
    const std::vector<texel> texels = picture(size, [&](int x, int y) {
        if (x / 32 % 2 == 0) return texel(x % 256, y % 256, 60, 255);
        if (y / 32 % 2 == 0) return texel(glm::u8vec3(90), 255);
        return texel(level(random), level(random), level(random), 255);
    });
    const std::vector<colour_block> whole = colour_blocks(texels, size.x);
    for (int top = 0; top < size.y; top += 4) {
        const std::span rows =
            std::span(texels).subspan(static_cast<std::size_t>(top) * size.x, std::size_t{4} * size.x);
        const std::vector<colour_block> alone = colour_blocks(rows, size.x);
        ASSERT_TRUE(std::ranges::equal(alone, std::span(whole).subspan(alone.size() * (top / 4), alone.size())))
            << "rows from " << top;
    }
    for (const texel seen : decoded(whole, size)) ASSERT_EQ(seen.a, 255);
}

} // namespace
} // namespace fobby
