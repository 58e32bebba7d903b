#include "app/room_table.h"

#include "core/game.h"
#include "menus/screens/screens.h"
#include "worlds/level_builder.h"

namespace fobby {
namespace {

struct screen_entry {
    room_id id;
    void (*build)(game&);
};

constexpr auto screens = std::to_array<screen_entry>({
    {room_id::company_logo, build_company_logo},
    {room_id::title_screen, build_title_screen},
});

} // namespace

void build_room(game& game) {
    if (is_level(game.current_room)) return build_level(game);
    const auto* screen = std::ranges::find(screens, game.current_room, &screen_entry::id);
    if (screen != screens.end()) screen->build(game);
}

} // namespace fobby
