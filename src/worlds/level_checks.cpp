/*
 * Looks for the first fault in a level, going through its instances, then its scatters, then what
 * the level needs as a whole. Each instance passes through a row of small checks that answer with
 * an empty text or a complaint, and the first complaint becomes a fault with the line of that
 * instance.
 */
#include "worlds/level_checks.h"

#include <algorithm>

namespace fobby {
namespace {

/// Empty when all is well.
using complaint = std::string_view;

struct context {
    const level_file& level;
    const level_entry& entry;

    /// How many of its kind share its value of a field, itself included.
    std::ptrdiff_t count_alike(const placed& one, field which, double unsaid = -1) const {
        // Two that both leave the field out count as alike, since `unsaid` fills in for each.
        return std::ranges::count_if(level.instances, [&](const placed& other) {
            return other.kind == one.kind && other[which].value_or(unsaid) == one[which].value_or(unsaid);
        });
    }
};

habitat habitat_of(const placed& one) {
    if (!one.is("snow_fall")) return one.kind->habitat;
    constexpr std::array by_particle{habitat::snow, habitat::rain, habitat::anywhere};
    // Indexed by spawned_object: absent or 0 is snow, 1 is rain, 2 is anywhere, and 3 or more
    // throws.
    return by_particle.at(static_cast<std::size_t>(one[field::spawned_object].value_or(0)));
}

complaint check_season(const placed& one, const context& in) {
    switch (habitat_of(one)) {
    case habitat::grass: return in.entry.floor == floor_kind::grass ? "" : "cannot be drawn in a snow level";
    case habitat::snow: return in.entry.floor == floor_kind::snow ? "" : "cannot be drawn in a grass level";
    case habitat::rain: return in.entry.rain ? "" : "cannot be drawn in a level without rain";
    case habitat::anywhere: break;
    }
    return "";
}

complaint check_heights(const placed& one, const context& /*in*/) {
    if (!one.kind->has(field::z2)) return "";
    // An absent z2 takes the kind's usual top and an absent z takes 0, so a z of 20 with a usual
    // top of 16 is refused; equal heights are too.
    return one[field::z2].value_or(one.kind->usual_top) > one[field::z].value_or(0) ? "" : "needs a z2 above its z";
}

complaint check_travel(const placed& one, const context& /*in*/) {
    const auto is_range = [&](field least, field most) {
        // A range is complete or absent; one end alone is refused, and so are equal ends.
        return one[least] && one[most] ? *one[least] < *one[most] : !one[least] && !one[most];
    };
    const bool sound = is_range(field::x_min, field::x_max) && is_range(field::y_min, field::y_max);
    return sound ? "" : "needs both ends of its range, the lesser as the minimum";
}

complaint check_player(const placed& one, const context& in) {
    // An absent number counts as 1 here as in make_all_of, so an unnumbered player clashes with
    // player 1.
    return one.is("player") && in.count_alike(one, field::player, 1) > 1 ? "shares its number with another" : "";
}

complaint check_teleporter(const placed& one, const context& in) {
    // The count includes the teleporter itself, so 2 is a pair; 1 or 3 is refused.
    if (!one.is("teleporter") || in.count_alike(one, field::teleport_id) == 2) return "";
    return "needs exactly one partner with its teleport_id";
}

complaint check_hidden_model(const placed& one, const context& in) {
    if (!one.is("hidden_model")) return "";
    if (in.entry.model == model_id::none) return "is in a level that hides none";
    return std::ranges::count(in.level.instances, one.kind, &placed::kind) > 1 ? "is not the only one" : "";
}

complaint check_butterfly(const placed& one, const context& in) {
    return one.is("butterfly") && in.level.butterfly_path.empty() ? "needs a butterfly_path" : "";
}

// The order decides which complaint is reported when several apply.
constexpr std::array checks{check_season,     check_heights,      check_travel,   check_player,
                            check_teleporter, check_hidden_model, check_butterfly};

std::optional<level_fault> check_instance(const placed& one, const context& in) {
    for (const auto check : checks) {
        const complaint found = check(one, in);
        if (found.empty()) continue;
        // Complaints are worded to follow the kind's name, as in "this teleporter needs exactly
        // one partner with its teleport_id".
        return level_fault{one.line, "this " + std::string(one.kind->name) + " " + std::string(found)};
    }
    return std::nullopt;
}

} // namespace

std::optional<level_fault> check_level(const level_file& level, const level_entry& entry) {
    for (const placed& one : level.instances) {
        if (auto fault = check_instance(one, {level, entry})) return fault;
    }
    for (const scatter& strewn : level.scatters) {
        if (auto fault = check_instance(strewn.pattern, {level, entry})) return fault;
    }
    // Player 2 is asked for in load_level, as that depends on the party.
    if (!level.has_player(1)) return level_fault{.reason = "the level has no player 1"};
    if (std::ranges::none_of(level.instances, [](const placed& one) { return one.is("orb"); })) {
        return level_fault{.reason = "the level has no orb"};
    }
    return std::nullopt;
}

} // namespace fobby
