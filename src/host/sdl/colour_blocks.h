#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace fobby {

/// Opaque texels coded four by four in 8 bytes: two end colours in 5, 6 and 5 bits, and for each texel which of the
/// four steps between them it takes, two bits. That is 4 bits a texel, an eighth of plain RGBA, and graphics drivers
/// sample it as it stands. Alpha is not kept.
using colour_block = std::array<std::uint8_t, 8>;

/// The blocks of rows `width` texels wide, left to right and then down. Rows and columns that end part way into a
/// block are filled out by repeating the last one.
std::vector<colour_block> colour_blocks(std::span<const glm::u8vec4> texels, int width);

} // namespace fobby
