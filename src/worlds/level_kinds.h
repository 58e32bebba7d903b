#pragma once

#include "runtime/footprint.h"
#include "worlds/level_fields.h"

#include <cstdint>
#include <optional>
#include <span>

namespace fobby {

class game;
class placed;

/// The levels whose meshes can draw a kind.
enum class habitat { anywhere, grass, snow, rain };

/// What a wall is made of, so that it can be laid along a line.
struct wall_piece {
    double length = 0;
    bool whole = false;       // it is drawn in panels, which cannot be cut
    bool from_corner = false; // and as thick as it is long
};

struct kind_traits {
    fobby::habitat habitat = habitat::anywhere;
    bool needs_place = true;
    std::optional<wall_piece> piece;
    std::optional<footprint_shape> foot; // only a kind with one can be scattered: the ground that it needs to itself
    double usual_top = 16;               // of a kind with a `z2`, where the file gives none
};

/// A kind that a level file can place.
struct level_kind : kind_traits {
    bool has(field which) const { return (fields >> static_cast<unsigned>(which) & 1U) != 0; }

    std::string_view name;
    std::uint64_t fields = 0; // a bit for each that it takes
    void (*make)(game&, const placed&) = nullptr;
};

/// What a level is made of before its floor and its hud, in the order of making.
std::span<const level_kind> setting_kinds();
/// And after them: the hud counts the orbs, and a block moves its rider once the player has had their turn.
std::span<const level_kind> acting_kinds();

/// Null for a name that no kind has.
const level_kind* find_kind(std::string_view name);

} // namespace fobby
