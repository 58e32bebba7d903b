#pragma once

#include "worlds/level_file.h"

#include <toml++/toml.h>

namespace fobby {

int line_of(const toml::node& node);

/// Reads the single values of a level file. A bad one is noted and reads as something harmless, so that whoever reads
/// the file need not look after every value.
class value_reader {
public:
    double value(const toml::node& node, const field_rule& rule);
    /// One value, or `[low, high]`.
    varied_field range(const toml::node& node, const field_rule& rule);
    vec2 point(const toml::node& node, std::string_view name);
    vec3 point_3d(const toml::node& node, std::string_view name);
    /// At least `fewest` of them.
    std::vector<vec2> points(const toml::node& node, std::string_view name, std::size_t fewest);
    /// A value that a table must have.
    const toml::node& required(const toml::table& table, std::string_view name);

    void refuse(const toml::node& node, std::string_view subject, std::string_view complaint);

    std::optional<level_fault> fault; // the one nearest the top of the file
};

} // namespace fobby
