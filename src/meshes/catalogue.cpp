#include "meshes/catalogue.h"

#include "meshes/characters/characters.h"
#include "meshes/collectibles/collectibles.h"
#include "meshes/creatures/creatures.h"
#include "meshes/flora/flora.h"
#include "meshes/terrain/terrain.h"

#include <algorithm>

namespace fobby {

namespace {

using enum mesh_id;

struct catalogue_entry {
    mesh_id id;
    std::string_view name;
    mesh_data (*build)();
};

constexpr catalogue_entry catalogue[] = {
    // Characters
    {mod_fobby, "mod_fobby", build_mod_fobby},
    {mod_fobby_blink_1, "mod_fobby_blink_1", build_mod_fobby_blink_1},
    {mod_fobby_blink_2, "mod_fobby_blink_2", build_mod_fobby_blink_2},
    {mod_fubbly, "mod_fubbly", build_mod_fubbly},
    {mod_fubbly_blink_1, "mod_fubbly_blink_1", build_mod_fubbly_blink_1},
    {mod_fubbly_blink_2, "mod_fubbly_blink_2", build_mod_fubbly_blink_2},

    // Flora

    // Terrain

    // Collectibles
    {mod_orb, "mod_orb", build_mod_orb},
    {mod_orb_2, "mod_orb_2", build_mod_orb_2},
    {mod_orb_3, "mod_orb_3", build_mod_orb_3},
    {mod_orb_outline, "mod_orb_outline", build_mod_orb_outline},
    {mod_shadow, "mod_shadow", build_mod_shadow},
    {mod_shine, "mod_shine", build_mod_shine},
    {mod_stop_watch_outline, "mod_stop_watch_outline", build_mod_stop_watch_outline},
    {mod_stop_watch_shaded, "mod_stop_watch_shaded", build_mod_stop_watch_shaded},

    // Creatures
};

const catalogue_entry* find_entry(mesh_id id) {
    const auto* entry = std::ranges::find(catalogue, id, &catalogue_entry::id);
    return entry == std::end(catalogue) ? nullptr : entry;
}

} // namespace

mesh_data build_mesh(mesh_id id) {
    const catalogue_entry* entry = find_entry(id);
    return entry ? entry->build() : mesh_data{};
}

std::string_view mesh_name(mesh_id id) {
    const catalogue_entry* entry = find_entry(id);
    return entry ? entry->name : std::string_view{};
}

} // namespace fobby
