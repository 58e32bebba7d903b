#pragma once

#include <string>
#include <string_view>

namespace fobby {

std::string base64_encode(std::string_view bytes);

/// Skips whatever is not in the alphabet.
std::string base64_decode(std::string_view text);

} // namespace fobby
