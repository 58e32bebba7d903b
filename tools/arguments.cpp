/*
 * Turns words into checked values by removing each word as it is read, so that whatever is left at
 * the end was not asked for. Flags and options are searched for in the whole list, while plain
 * words come off the front. Numbers and sizes go through one parser that checks their range, and
 * its refusals end up in `first_fault`, which `finish` judges.
 */
#include "arguments.h"

#include "core/room_id.h"
#include "core/texts.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <iterator>
#include <numeric>
#include <sstream>

namespace fobby {
namespace {

constexpr int largest_side = 8192;

// The whole text must be used up, so "12x" is refused, as are an empty text, a leading plus and a
// number too big for the type. A NaN fails both comparisons and is refused too.
template <class Number>
std::optional<Number> parse_within(std::string_view text, Number low, Number high) {
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && stop == text.data() + text.size() && value >= low && value <= high) return value;
    return std::nullopt;
}

std::string out_of_range(std::string_view what, std::string_view text, double low, double high) {
    return fill_text("%% must be from %% to %%, not \"%%\"", {what, low, high, text});
}

} // namespace

// Words are parted at white space alone. Quotes have no meaning, so a quoted phrase becomes
// several words.
arguments arguments::split(const std::string& line) {
    std::istringstream stream(line);
    return arguments({std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()});
}

// Takes out every repetition, so a flag given twice leaves nothing behind.
bool arguments::flag(std::string_view name) {
    return std::erase(words, name) > 0;
}

// The next word is the value whatever it looks like, even the name of another option. Only the
// first occurrence is taken.
std::optional<std::string> arguments::option(std::string_view name) {
    const auto found = std::ranges::find(words, name);
    if (found == words.end()) return std::nullopt;
    if (found + 1 == words.end()) {
        refuse(std::string(name) + " needs a value");
        return std::nullopt;
    }
    // Copied before the erasure, which invalidates `found`.
    std::string value = found[1];
    words.erase(found, found + 2);
    return value;
}

int arguments::whole_option(std::string_view name, int fallback, int low, int high) {
    const std::optional<std::string> text = option(name);
    // The fallback is returned as it is, without a check against the range.
    return text ? as_whole(*text, name, low, high) : fallback;
}

vec2 arguments::size_option(std::string_view name, vec2 fallback) {
    const std::optional<std::string> text = option(name);
    return text ? as_size(*text, name) : fallback;
}

std::string arguments::word(std::string_view what) {
    if (words.empty()) {
        refuse(std::string(what) + " is missing");
        return "";
    }
    std::string first = words.front();
    words.erase(words.begin());
    return first;
}

std::string arguments::rest(std::string_view what) {
    // Through `word`, an empty list counts as a fault here.
    std::string text = word(what);
    while (!words.empty()) text.append(" ").append(word(what));
    return text;
}

double arguments::number(std::string_view what, double low, double high) {
    const std::string text = word(what);
    const std::optional<double> value = parse_within(text, low, high);
    if (!value) refuse(out_of_range(what, text, low, high));
    return value.value_or(low);
}

std::vector<int> arguments::levels() {
    std::vector<int> numbers(words.empty() ? level_count : 0);
    std::iota(numbers.begin(), numbers.end(), 1);
    while (!words.empty()) numbers.push_back(whole("a level", 1, level_count));
    return numbers;
}

void arguments::refuse(std::string reason) {
    // Later faults are dropped, since they may only follow from the first.
    if (first_fault.empty()) first_fault = std::move(reason);
}

bool arguments::finish() {
    if (!words.empty()) refuse("\"" + words.front() + "\" was not expected");
    return first_fault.empty();
}

int arguments::as_whole(std::string_view text, std::string_view what, int low, int high) {
    const std::optional<int> value = parse_within(text, low, high);
    if (!value) refuse(out_of_range(what, text, low, high));
    return value.value_or(low);
}

vec2 arguments::as_size(std::string_view text, std::string_view what) {
    // In "1280x720" the cross is at 4. Without one it is the text's length, so "1280" gives a good
    // width and an empty height, which is refused. The second `min` keeps `substr` from starting
    // past the end, where it would throw.
    const std::size_t cross = std::min(text.find('x'), text.size());
    const int width = as_whole(text.substr(0, cross), std::string(what) + "'s width", 1, largest_side);
    return {width,
            as_whole(text.substr(std::min(cross + 1, text.size())), std::string(what) + "'s height", 1, largest_side)};
}

int complain(std::string_view reason, int status) {
    std::cerr << "fobby-dev: " << reason << '\n';
    return status;
}

} // namespace fobby
