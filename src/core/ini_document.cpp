/*
 * Parses INI text into sorted maps of sections and keys, and writes it back with each value in
 * quotes. The constructor takes one line at a time and opens a section, stores a key in the open
 * section or marks the document as lossy. Numbers are kept as text and parsed at each read, so a
 * broken one costs only its fallback.
 */
#include "core/ini_document.h"

#include "core/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fobby {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    // In a text of blanks alone the search gives npos, which the minimum turns into the full size,
    // so the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For an empty text npos + 1 wraps round to 0, which gives an empty result.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The 1 is for the line break, which the last line may lack; the cap keeps the step inside the
    // text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return trimmed(line);
}

bool is_between(std::string_view text, char opening, char closing) {
    // A lone quote mark would otherwise be both opening and closing, and the length in inside()
    // would wrap below 0.
    return text.size() >= 2 && text.front() == opening && text.back() == closing;
}

std::string_view inside(std::string_view text) {
    return text.substr(1, text.size() - 2);
}

std::string_view unquoted(std::string_view value) {
    return is_between(value, '"', '"') ? inside(value) : value;
}

} // namespace

ini_document::ini_document(std::string_view ini_text) {
    entries* section = nullptr;
    while (!ini_text.empty()) {
        const std::string_view line = take_line(ini_text);
        const std::size_t equals = line.find('=');
        if (is_between(line, '[', ']')) {
            // A section that appears twice goes on filling the same map, and a repeated key keeps
            // its last value.
            section = &sections[std::string(inside(line))];
        } else if (section && equals != std::string_view::npos) {
            (*section)[std::string(trimmed(line.substr(0, equals)))] = unquoted(trimmed(line.substr(equals + 1)));
        } else if (!line.empty()) {
            // Keys before the first section end up here as well; blank lines do not count as lost.
            lossy = true;
        }
    }
}

std::string ini_document::to_text() const {
    std::string ini_text;
    for (const auto& [section, values] : sections) {
        ini_text.append("[").append(section).append("]\n");
        for (const auto& [name, value] : values) ini_text.append(name).append("=\"").append(value).append("\"\n");
    }
    return ini_text;
}

std::string ini_document::text(std::string_view section, std::string_view name, std::string_view fallback) const {
    const auto values = sections.find(section);
    if (values == sections.end()) return std::string(fallback);
    const auto value = values->second.find(name);
    return value != values->second.end() ? value->second : std::string(fallback);
}

double ini_document::number(std::string_view section, std::string_view name, double fallback) const {
    const std::string digits = text(section, name);
    const char* const last = digits.data() + digits.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), last, value);
    // The whole text has to be used up: "12abc" parses as 12 but stops early, so it gives the
    // fallback. The parser accepts "inf" and "nan", hence the test for a finite value.
    return error == std::errc() && stop == last && std::isfinite(value) ? value : fallback;
}

double ini_document::clamped(std::string_view section, std::string_view name, double fallback, double low,
                             double high) const {
    return std::clamp(number(section, name, fallback), low, high);
}

void ini_document::write_text(std::string_view section, std::string_view name, std::string_view value) {
    sections[std::string(section)][std::string(name)] = value;
}

void ini_document::write_number(std::string_view section, std::string_view name, double value) {
    write_text(section, name, number_text(value));
}

} // namespace fobby
