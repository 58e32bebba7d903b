#pragma once

#include "runtime/body.h"
#include "worlds/level_catalogue.h"
#include "worlds/level_fields.h"
#include "worlds/level_kinds.h"

#include <variant>

// A level's layout as plain data. docs/levels.md describes the text that it is read from.

namespace fobby {

/// One instance as the file gives it. What the file leaves unsaid keeps the kind's own default.
class placed {
public:
    placed(const level_kind& kind, int line) : kind(&kind), line(line) {}

    bool is(std::string_view kind_name) const { return kind->name == kind_name; }
    std::optional<double> operator[](field which) const { return values.at(static_cast<std::size_t>(which)); }
    /// `field::scale` stands for both scales.
    void set(field which, double value);
    placement place() const;

    const level_kind* kind;
    int line;

private:
    std::array<std::optional<double>, field_count> values;
};

struct varied_field {
    field which;
    double low;
    double high;
};

/// So many copies of an instance, strewn over an area.
struct scatter {
    placed pattern;
    int count = 0;
    int seed = 0;
    rectangle area;
    bool round = false; // only the disc that fills `area`
    bool on_solids = false;
    std::vector<varied_field> varied;
};

/// Where a picture is taken from, and what is in its middle.
struct viewpoint {
    vec3 eye{};
    vec3 target{};
};

struct level_file {
    bool has_player(int number) const;

    vec2 size{};
    std::vector<placed> instances; // in the order of the file
    std::vector<scatter> scatters;
    std::vector<vec2> butterfly_path;
    std::optional<viewpoint> postcard; // for the level's picture in the level select
};

/// Why a level file is refused.
struct level_fault {
    int line = 1;
    std::string reason;
};

/// Reads and checks a whole file for the level that `entry` describes.
std::variant<level_file, level_fault> read_level(std::string_view text, const level_entry& entry);

/// Such as "levels/level_1_1.toml".
std::string level_asset(room_id level);

} // namespace fobby
