/*
 * Enters and leaves levels by changing rooms, and keeps the menus' focus stack in step.
 */
#include "menus/level_roads.h"

#include "core/room_change.h"

namespace fobby {
namespace {

outcome enter_level(game& game, int level) {
    std::vector<int>& stack = game.menu_memory.last_button_index;
    // With ten levels per world, level 23 would push its world, then tile 23 % 10 + 1 = 4.
    stack.insert(stack.end(), {world_number(level), level % levels_per_world + 1});
    game.level_look.announce(look_of_world(world_number(level)));
    change_room(game, level_room(level));
    return outcome::stayed;
}

} // namespace

outcome continue_at(game& game, int level, int from) {
    game.party.two_player = false;
    game.menu_memory.last_button_index.push_back(from);
    return enter_level(game, level);
}

outcome next_level(game& game) {
    constexpr std::size_t world_and_tile = 2;
    std::vector<int>& stack = game.menu_memory.last_button_index;
    // The minimum keeps the unsigned subtraction from wrapping: a stack of one entry shrinks to 1
    // - 1 = 0.
    stack.resize(stack.size() - std::min(stack.size(), world_and_tile));
    return enter_level(game, level_index_of(game.current_room) + 1);
}

outcome quit_to_level_select(game& game) {
    change_room(game, level_select_of(world_number(level_index_of(game.current_room))));
    return outcome::went_back;
}

} // namespace fobby
