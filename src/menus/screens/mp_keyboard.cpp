/*
 * Builds the screen for two players sharing one keyboard, with an explanation of the keys and a
 * heading for each player. Start gives both players their half of the keyboard before going on,
 * and Back takes the devices away again.
 */
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_panel.h"
#include "menus/menu_text.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr vec2 explanation_at{layout::centre.x, 144};
constexpr double explanation_width = 500;
constexpr std::string_view room_for_heading = "###";
constexpr grid above_back{.top = layout::bottom_row - layout::button_size.y - layout::gap};

button_action giving_devices(game& game, device_code first, device_code second, const button_action& leave) {
    // The devices and `leave` are captured by value, because the action runs long after this
    // function's arguments are gone.
    return [&game, first, second, leave] {
        game.party.gp_1 = first;
        game.party.gp_2 = second;
        return leave();
    };
}

/// Each player's heading goes in the empty line above their keys, wherever the wrapping has put that.
void add_explanation(game& game) {
    const std::string text = game.texts(str_keyboard_only_mp);
    menu_text& block = add_text(game, {.at = explanation_at, .text_width = explanation_width});
    std::size_t place = 0;
    for (const int number : {1, 2}) {
        // The search goes on from the previous marker, so the text must hold the marker twice, in
        // each language.
        place = text.find(room_for_heading, place) + room_for_heading.size();
        // The block briefly holds just the text down to the heading's line, so that its height
        // tells where that line ends. From "ab###cd" it keeps "ab##" and a space.
        block.text = text.substr(0, place - 1) + " ";
        add_text(game, {.text = game.texts(str_player_num, number),
                        .at = explanation_at + vec2(0, block.size().y),
                        .text_width = explanation_width,
                        .anchor_bottom = true,
                        .bold = true});
    }
    // The full text must be back before the panel below measures the block.
    block.text = text;
    game.make<menu_panel>(
        rectangle::at(explanation_at - vec2(explanation_width / 2, 0), {explanation_width, block.size().y}));
}

} // namespace

void build_mp_keyboard(game& game) {
    game.party.two_player = true;
    game.make<menu>(game.texts(str_keyboard_only), picture::multiplayer);
    add_explanation(game);

    const button_action start = giving_devices(game, left_keyboard, right_keyboard, go_to(game, room_id::world_select));
    add_entry(game, str_start, picture::start, start).box = above_back[0];
    // Without support for pads, Back leads to the main menu instead of the multiplayer setup.
    const room_id came_from = game.host.platform.supports_pads ? room_id::mp_setup : room_id::main_menu;
    add_back_button(game, giving_devices(game, no_device, no_device, go_back_to(game, came_from)));
}

} // namespace fobby
