#include "host/sdl/colour_blocks.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace fobby {
namespace {

constexpr int side = 4;
constexpr int texels_in_block = side * side;

using block_texels = std::array<glm::vec3, texels_in_block>;

/// An end colour as it is coded, and as a decoder shows it.
struct end_colour {
    std::uint16_t code = 0;
    glm::vec3 shown{};
};

constexpr glm::ivec3 channel_steps{31, 63, 31}; // the largest code of each channel

/// A decoder widens each channel to 8 bits by repeating its top bits below it.
int widened(int code, int steps) {
    return steps == 31 ? code << 3 | code >> 2 : code << 2 | code >> 4;
}

end_colour coded_end_colour(glm::ivec3 codes) {
    const glm::ivec3 shown{widened(codes.r, channel_steps.r), widened(codes.g, channel_steps.g),
                           widened(codes.b, channel_steps.b)};
    return {static_cast<std::uint16_t>(codes.r << 11 | codes.g << 5 | codes.b), glm::vec3(shown)};
}

end_colour nearest_end_colour(glm::vec3 colour) {
    const glm::vec3 steps(channel_steps);
    return coded_end_colour(glm::clamp(glm::ivec3(glm::round(colour * steps / 255.0F)), glm::ivec3(0), channel_steps));
}

/// For each 8-bit level, the two codes of a channel whose step a third of the way from the first to the second comes
/// nearest to it. A block of one colour is coded so, since its ends alone are seldom near enough.
using third_way_table = std::array<glm::ivec2, 256>;

third_way_table third_way_codes(int steps) {
    third_way_table table;
    for (int level = 0; level < 256; ++level) {
        float nearest = std::numeric_limits<float>::max();
        for (int first = 0; first <= steps; ++first)
            for (int second = 0; second <= steps; ++second) {
                const float shown = static_cast<float>(2 * widened(first, steps) + widened(second, steps)) / 3.0F;
                if (const float off = std::abs(shown - static_cast<float>(level)); off < nearest) {
                    nearest = off;
                    table[level] = {first, second};
                }
            }
    }
    return table;
}

/// A block's two end colours, and for each texel how far it is from the first to the second, in thirds.
struct fit {
    end_colour first;
    end_colour second;
    std::array<int, texels_in_block> thirds{};
    float error = std::numeric_limits<float>::max();
};

/// The four colours of a block lie on one line, so the nearest to a texel is found by how far along it the texel is.
fit fit_between(const block_texels& texels, end_colour first, end_colour second) {
    fit made{.first = first, .second = second, .error = 0};
    const glm::vec3 line = second.shown - first.shown;
    const float length_squared = glm::dot(line, line);
    const float scale = length_squared > 0 ? 3.0F / length_squared : 0.0F;
    for (int at = 0; at < texels_in_block; ++at) {
        const float thirds = std::clamp(glm::dot(texels[at] - first.shown, line) * scale, 0.0F, 3.0F);
        int third = static_cast<int>(thirds);
        if (thirds - static_cast<float>(third) > 0.5F) ++third;
        const glm::vec3 off = texels[at] - (first.shown + line * (static_cast<float>(third) / 3.0F));
        made.thirds[at] = third;
        made.error += glm::dot(off, off);
    }
    return made;
}

/// The line through the texels along which they spread most, by power iteration on their covariance.
glm::vec3 main_direction(const block_texels& texels, glm::vec3 mean) {
    glm::mat3 spread(0.0F);
    for (const glm::vec3& texel : texels) {
        const glm::vec3 off = texel - mean;
        spread += glm::outerProduct(off, off);
    }
    // Starting from the column of the channel that spreads most, a few rounds are enough.
    int widest = 0;
    for (int channel = 1; channel < 3; ++channel)
        if (spread[channel][channel] > spread[widest][widest]) widest = channel;
    glm::vec3 direction = spread[widest];
    for (int round = 0; round < 4; ++round) {
        direction = spread * direction;
        const float longest = glm::max(std::abs(direction.x), glm::max(std::abs(direction.y), std::abs(direction.z)));
        if (longest < 1e-6F) return {};
        direction /= longest;
    }
    return glm::normalize(direction);
}

/// The end colours that best fit texels already placed along the line between them, by least squares.
bool refit(const block_texels& texels, const fit& placed, glm::vec3& first, glm::vec3& second) {
    float first_weight = 0;
    float second_weight = 0;
    float both = 0;
    glm::vec3 first_sum{0};
    glm::vec3 second_sum{0};
    for (int at = 0; at < texels_in_block; ++at) {
        const float along = static_cast<float>(placed.thirds[at]) / 3.0F;
        first_weight += (1 - along) * (1 - along);
        second_weight += along * along;
        both += (1 - along) * along;
        first_sum += (1 - along) * texels[at];
        second_sum += along * texels[at];
    }
    const float determinant = first_weight * second_weight - both * both;
    if (std::abs(determinant) < 1e-3F) return false;
    first = glm::clamp((second_weight * first_sum - both * second_sum) / determinant, 0.0F, 255.0F);
    second = glm::clamp((first_weight * second_sum - both * first_sum) / determinant, 0.0F, 255.0F);
    return true;
}

/// The fit along the line the texels spread on most, between the furthest of them and then as least squares moves
/// the ends.
fit fit_along_spread(const block_texels& texels, glm::vec3 mean) {
    const glm::vec3 direction = main_direction(texels, mean);
    float low = 0;
    float high = 0;
    for (const glm::vec3& texel : texels) {
        const float along = glm::dot(texel - mean, direction);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    glm::vec3 first = glm::clamp(mean + low * direction, 0.0F, 255.0F);
    glm::vec3 second = glm::clamp(mean + high * direction, 0.0F, 255.0F);
    fit best = fit_between(texels, nearest_end_colour(first), nearest_end_colour(second));
    // Least squares may put the ends between the steps of 5 and 6 bits that the extremes fall on, which a smooth
    // gradient needs.
    for (int round = 0; round < 2 && refit(texels, best, first, second); ++round) {
        fit better = fit_between(texels, nearest_end_colour(first), nearest_end_colour(second));
        if (better.error >= best.error) break;
        best = better;
    }
    return best;
}

/// The fit whose step a third of the way between its ends meets the texels' mean.
fit fit_around_mean(const block_texels& texels, glm::vec3 mean) {
    static const third_way_table five_bits = third_way_codes(channel_steps.r);
    static const third_way_table six_bits = third_way_codes(channel_steps.g);
    const glm::ivec3 level = glm::clamp(glm::ivec3(glm::round(mean)), 0, 255);
    const auto codes = [&](int end) {
        return coded_end_colour({five_bits[level.r][end], six_bits[level.g][end], five_bits[level.b][end]});
    };
    return fit_between(texels, codes(0), codes(1));
}

fit best_fit(const block_texels& texels) {
    glm::vec3 mean{0};
    for (const glm::vec3& texel : texels) mean += texel;
    mean /= static_cast<float>(texels_in_block);
    fit along_spread = fit_along_spread(texels, mean);
    fit around_mean = fit_around_mean(texels, mean);
    return around_mean.error < along_spread.error ? around_mean : along_spread;
}

/// A block decodes with four colours only when its first end colour has the greater code; otherwise its fourth
/// step would be transparent.
colour_block coded(const fit& block) {
    const bool turned = block.first.code < block.second.code;
    const std::uint16_t first = turned ? block.second.code : block.first.code;
    const std::uint16_t second = turned ? block.first.code : block.second.code;
    // The code of each step from the first end colour: the two ends, then the steps between.
    static constexpr std::array<std::uint8_t, 4> step_codes{0, 2, 3, 1};
    colour_block bytes{static_cast<std::uint8_t>(first & 0xFF), static_cast<std::uint8_t>(first >> 8),
                       static_cast<std::uint8_t>(second & 0xFF), static_cast<std::uint8_t>(second >> 8)};
    if (first == second) return bytes; // every texel takes the first
    for (int at = 0; at < texels_in_block; ++at) {
        const int third = turned ? 3 - block.thirds[at] : block.thirds[at];
        bytes[4 + at / side] |= static_cast<std::uint8_t>(step_codes[third] << (2 * (at % side)));
    }
    return bytes;
}

/// Codes the rows of blocks from `top` up to `bottom` into their places in `blocks`.
void code_rows(std::span<const glm::u8vec4> texels, int width, int top, int bottom, std::span<colour_block> blocks) {
    const int height = static_cast<int>(texels.size()) / width;
    const int across = (width + side - 1) / side;
    block_texels block;
    for (int row = top; row < bottom; ++row)
        for (int column = 0; column < across; ++column) {
            for (int at = 0; at < texels_in_block; ++at) {
                const int x = std::min(column * side + at % side, width - 1);
                const int y = std::min(row * side + at / side, height - 1);
                block[at] = glm::vec3(texels[static_cast<std::size_t>(y) * width + x]);
            }
            blocks[static_cast<std::size_t>(row) * across + column] = coded(best_fit(block));
        }
}

} // namespace

std::vector<colour_block> colour_blocks(std::span<const glm::u8vec4> texels, int width) {
    const int across = (width + side - 1) / side;
    const int down = (static_cast<int>(texels.size()) / width + side - 1) / side;
    std::vector<colour_block> blocks(static_cast<std::size_t>(across) * down);
    // A backdrop has some hundred thousand blocks, which would hold up the frame it is needed in for a tenth of a
    // second on one core.
    constexpr int least_blocks_for_a_core = 512;
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int shares =
        std::clamp(static_cast<int>(blocks.size()) / least_blocks_for_a_core, 1, std::max(1, std::min(cores, down)));
    {
        std::vector<std::jthread> helpers;
        for (int share = 1; share < shares; ++share)
            helpers.emplace_back(code_rows, texels, width, down * share / shares, down * (share + 1) / shares,
                                 std::span(blocks));
        code_rows(texels, width, 0, down / shares, blocks);
    }
    return blocks;
}

} // namespace fobby
