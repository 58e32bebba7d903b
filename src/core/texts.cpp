/*
 * Turns numbers, times and phrase patterns into strings. Numbers become fillings through
 * number_text, and fill_text puts fillings into a pattern from left to right; the call operator of
 * texts goes through it. Nothing here changes any stored state.
 */
#include "core/texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace fobby {
namespace {

constexpr std::string_view placeholder = "%%";

std::string two_digits(long long number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::string number_text(double number) {
    std::array<char, 320> digits{}; // the largest double has 309
    const int decimals = number == std::floor(number) ? 0 : 2;
    // Adding 0.0 turns -0.0 into 0.0 and leaves other values alone, so the result is "0" and not
    // "-0".
    const double without_minus_zero = number + 0.0;
    char* const last = digits.data() + digits.size();
    return {digits.data(),
            std::to_chars(digits.data(), last, without_minus_zero, std::chars_format::fixed, decimals).ptr};
}

std::string fill_text(std::string_view pattern, std::initializer_list<filling> values) {
    std::string filled;
    for (const filling& value : values) {
        const std::size_t place = pattern.find(placeholder);
        if (place == std::string_view::npos) break;
        filled.append(pattern.substr(0, place)).append(value.text);
        // The search goes on after the placeholder: "%%%" filled with 50 gives "50" and then the
        // remaining "%". Spare values are dropped, and unfilled placeholders stay in the text.
        pattern.remove_prefix(place + placeholder.size());
    }
    return filled.append(pattern);
}

std::string texts::spanish_decimals(std::string text) const {
    if (spanish()) std::ranges::replace(text, '.', ',');
    return text;
}

std::string format_time(double seconds, bool with_hours) {
    if (seconds == no_record) return with_hours ? "--:--:--" : "--:--";
    // The fraction is cut off, not rounded. 3661.9 gives "61:01", or "01:01:01" with hours, as
    // minutes run past 59 in the short form.
    const auto whole = static_cast<long long>(seconds);
    const long long minutes = whole / 60;
    const std::string start =
        with_hours ? two_digits(minutes / 60) + ":" + two_digits(minutes % 60) : two_digits(minutes);
    return start + ":" + two_digits(whole % 60);
}

std::string trim_spaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace fobby
