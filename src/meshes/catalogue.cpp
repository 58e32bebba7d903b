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

    // Flora

    // Terrain

    // Collectibles
    {mod_shine, "mod_shine", [] { return mesh_data{}; }},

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
