#pragma once

#include <string>
#include <string_view>

namespace fobby {

/// Takes the first character off a text that is not empty. A stray byte, and a sequence that spells a character in
/// more bytes than it needs or one that is not there, counts as one U+FFFD.
char32_t take_character(std::string_view& text);

int character_count(std::string_view text);

void remove_last_character(std::string& text);

} // namespace fobby
