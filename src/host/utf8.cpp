/*
 * Takes UTF-8 text apart one character at a time, which counting and removing the last character
 * both build on. Malformed input yields the replacement character and still uses up at least one
 * byte, so the loops always end.
 */
#include "host/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace fobby {
namespace {

constexpr char32_t replacement_character = 0xfffd;

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

/// What a sequence of this many bytes may hold: anything shorter has a shorter form, and surrogates stand for nothing.
bool fits(char32_t character, std::size_t length) {
    // Indexed by length; a two-byte sequence must hold at least 0x80.
    constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    return character >= least.at(length) && character <= 0x10ffff && !surrogate;
}

} // namespace

// The text must not be empty.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;

    const std::string_view rest = text.substr(0, length - 1);
    // A length of 1 is a continuation byte without a lead. Only the first byte has been taken
    // here, so reading resumes at the next one.
    if (length == 1 || length > 4 || rest.size() < length - 1 || !std::ranges::all_of(rest, continues)) {
        return replacement_character;
    }
    // Keeps the lead's payload bits: e2 82 ac has length 3, so 2, 02 and 2c join into 0x20ac.
    char32_t character = lead & (0x7fU >> length);
    for (const char byte : rest) character = character << 6U | (static_cast<unsigned char>(byte) & 0x3fU);
    text.remove_prefix(rest.size());
    return fits(character, length) ? character : replacement_character;
}

int character_count(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) take_character(text);
    return count;
}

void remove_last_character(std::string& text) {
    std::size_t last_start = 0;
    // Ends on the start of the last character; empty text stays empty.
    for (std::string_view rest = text; !rest.empty(); take_character(rest)) last_start = text.size() - rest.size();
    text.resize(last_start);
}

} // namespace fobby
