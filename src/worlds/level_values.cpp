/*
 * Reads TOML nodes as numbers and points under the limits of a field_rule. The form of the rule
 * picks a reader from form_readers, which gives nothing for a value of the wrong type, and value()
 * then applies the limits. Every complaint goes through refuse(), which keeps a single fault,
 * while the methods still return something usable so that their callers can read on.
 */
#include "worlds/level_values.h"

#include "host/colour.h"

#include <algorithm>
#include <charconv>

namespace fobby {
namespace {

// A name's position is the number that is stored, so "rain_drop" becomes 1. A further name also
// needs a higher limit in the rule of spawned_object, which ends at 2.
constexpr std::array<std::string_view, 3> particle_names{"snow_flake", "rain_drop", "fallen_leaf"};

std::optional<double> number_in(const toml::node& node) {
    return node.is_number() ? node.value<double>() : std::nullopt;
}

// TOML tells integers from floats, so 2 is accepted here and 2.0 is not.
std::optional<double> whole_number_in(const toml::node& node) {
    return node.is_integer() ? node.value<double>() : std::nullopt;
}

std::optional<double> flag_in(const toml::node& node) {
    // A whole number is let through as well: 0 and 1 work as false and true, and 2 is stopped by
    // the limits of the flag's rule.
    return node.is_boolean() ? double(node.value_or(false)) : whole_number_in(node);
}

/// As a colour number, which has red in the low byte.
std::optional<double> colour_in(const toml::node& node) {
    const std::string_view text = node.value_or(std::string_view());
    // Anything not shaped like "#rrggbb" may still be a plain integer, which is taken as a
    // finished colour number.
    if (text.size() != std::string_view("#rrggbb").size() || text.front() != '#') return whole_number_in(node);
    std::uint32_t hex = 0;
    // The conversion stops at the first character that is no hex digit, so "#12zz00" ends early
    // and is refused.
    if (std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr != text.end()) return std::nullopt;
    const colour tint = rgb(hex);
    // For "#37eb00" the parts are red 55, green 235 and blue 0, which gives 235 * 256 + 55 =
    // 60215, or 0x00eb37.
    return tint.blue << 16U | tint.green << 8U | tint.red;
}

std::optional<double> particle_in(const toml::node& node) {
    const auto* found = std::ranges::find(particle_names, node.value_or(std::string_view()));
    if (found == particle_names.end()) return std::nullopt;
    return found - particle_names.begin();
}

// The wording sits beside its reader so that the complaint fits the form. The table below must
// keep the order of value_form, which is its index.
struct form_reader {
    std::optional<double> (*read)(const toml::node&);
    std::string_view expected;
};

/// By `value_form`.
constexpr std::array<form_reader, 5> form_readers{{
    {number_in, "must be a number"},
    {whole_number_in, "must be a whole number"},
    {flag_in, "must be true or false"},
    {colour_in, R"(must be a colour such as "#37eb00")"},
    {particle_in, R"(must be "snow_flake", "rain_drop" or "fallen_leaf")"},
}};

// The fixed format keeps exponents out of the messages: the limit of a seed reads 1000000000, not
// 1e+09.
std::string written(double number) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), number, std::chars_format::fixed).ptr};
}

} // namespace

int line_of(const toml::node& node) {
    return std::max(1, static_cast<int>(node.source().begin.line));
}

double value_reader::value(const toml::node& node, const field_rule& rule) {
    const form_reader& form = form_readers.at(static_cast<std::size_t>(rule.form));
    const std::optional<double> found = form.read(node);
    // Both limits are allowed values. A "nan" in the file fails both comparisons and is refused
    // like a number out of range.
    if (found && *found >= rule.least && *found <= rule.most) return *found;

    const std::string limits = "must be from " + written(rule.least) + " to " + written(rule.most);
    refuse(node, rule.name, found ? limits : form.expected);
    return rule.least;
}

varied_field value_reader::range(const toml::node& node, const field_rule& rule) {
    const toml::array* ends = node.as_array();
    // A list of two is a low and a high end, each checked by itself. Any other list falls through
    // to value(), which refuses it for its form.
    if (ends && ends->size() == 2) return {rule.which, value(ends->front(), rule), value(ends->back(), rule)};
    const double only = value(node, rule);
    return {rule.which, only, only};
}

vec2 value_reader::point(const toml::node& node, std::string_view name) {
    const toml::array* pair = node.as_array();
    // The coordinates obey the limits of the fields x and y. Both names are in the field table, so
    // the lookups cannot give null.
    if (pair && pair->size() == 2)
        return {value(pair->front(), *find_field("x")), value(pair->back(), *find_field("y"))};
    refuse(node, name, "must be given as [x, y]");
    return {};
}

vec3 value_reader::point_3d(const toml::node& node, std::string_view name) {
    if (const toml::array* parts = node.as_array(); parts && parts->size() == 3) {
        return {value((*parts)[0], *find_field("x")), value((*parts)[1], *find_field("y")),
                value((*parts)[2], *find_field("z"))};
    }
    refuse(node, name, "must be given as [x, y, z]");
    return {};
}

std::vector<vec2> value_reader::points(const toml::node& node, std::string_view name, std::size_t fewest) {
    std::vector<vec2> found;
    if (const toml::array* list = node.as_array()) {
        for (const toml::node& each : *list) found.push_back(point(each, name));
    }
    // A node that is no list leaves `found` empty and is refused here too, as long as `fewest` is
    // at least 1.
    if (found.size() < fewest) refuse(node, name, "must list at least " + std::to_string(fewest) + " points");
    if (std::ranges::adjacent_find(found) != found.end()) refuse(node, name, "has the same point twice in a row");
    return found;
}

// When the name is missing the table itself is returned, so the reference is always valid. Reading
// it as a value fails too, but on the same line, so "is missing" remains the fault.
const toml::node& value_reader::required(const toml::table& table, std::string_view name) {
    if (const toml::node* found = table.get(name)) return *found;
    refuse(table, name, "is missing");
    return table;
}

void value_reader::refuse(const toml::node& node, std::string_view subject, std::string_view complaint) {
    if (fault && fault->line <= line_of(node)) return;
    fault = {line_of(node), "\"" + std::string(subject) + "\" " + std::string(complaint)};
}

} // namespace fobby
