#include "menus/focus.h"

#include "input/menu_navigation.h"
#include "menus/dialog.h"

namespace fobby {
namespace {

constexpr int upward = -1;
constexpr int downward = 1;

button* button_at(const game& game, int index) {
    for (button& each : game.room.all<button>()) {
        if (each.index == index) return &each;
    }
    return nullptr;
}

void pass_focus(button& from, button& to) {
    from.highlighted = false;
    to.highlighted = true;
}

/// Passes over disabled buttons and wraps around. A gap in the numbering ends it, which keeps it inside a dialog.
void ui_item_select(game& game, button& from, int step) {
    const int count = game.room.count<button>();
    const int last = step == upward ? 1 : count;
    const int first = step == upward ? count : 1;
    const button* reached = &from;
    for (int tries = 0; tries < count; ++tries) {
        button* next = button_at(game, reached->index == last ? first : reached->index + step);
        if (!next) return;
        if (!next->disabled) return pass_focus(from, *next);
        reached = next;
    }
}

void move_vertically(game& game, button& from, int neighbour, int step) {
    button* named = button_at(game, neighbour);
    if (neighbour == neighbours::by_order || (named && named->disabled)) return ui_item_select(game, from, step);
    if (named) pass_focus(from, *named);
}

void move_sideways(game& game, button& from, int neighbour) {
    button* named = button_at(game, neighbour);
    if (named && !named->disabled && !from.has_arrows()) pass_focus(from, *named);
}

void hold_arrow(const button& item, arrow_state& arrow) {
    if (item.has_arrows()) arrow = arrow_state::held;
}

void release_arrow(button& item, arrow_state& arrow, void (button::*activate)()) {
    if (item.has_arrows()) (item.*activate)();
    arrow = arrow_state::normal;
}

struct navigation_move {
    bool (*fires)(game&);
    void (*apply)(game&, button&);
    bool works_arrows = false; // does nothing to a button without side arrows
};

/// Only the first that fires in a frame counts, and those after it are not even asked.
constexpr std::array<navigation_move, 10> moves{{
    {navigate_up, [](game& game, button& item) { move_vertically(game, item, item.go.up, upward); }},
    {navigate_prev, [](game& game, button& item) { ui_item_select(game, item, upward); }},
    {navigate_left, [](game& game, button& item) { move_sideways(game, item, item.go.left); }},
    {navigate_right, [](game& game, button& item) { move_sideways(game, item, item.go.right); }},
    {navigate_left_held, [](game&, button& item) { hold_arrow(item, item.left_arrow); }, true},
    {navigate_right_held, [](game&, button& item) { hold_arrow(item, item.right_arrow); }, true},
    {navigate_left_released,
     [](game&, button& item) { release_arrow(item, item.left_arrow, &button::activate_left_arrow); }, true},
    {navigate_right_released,
     [](game&, button& item) { release_arrow(item, item.right_arrow, &button::activate_right_arrow); }, true},
    {navigate_down, [](game& game, button& item) { move_vertically(game, item, item.go.down, downward); }},
    {navigate_next, [](game& game, button& item) { ui_item_select(game, item, downward); }},
}};

void move_focus(game& game) {
    const auto* move = std::ranges::find_if(moves, [&](const navigation_move& each) { return each.fires(game); });
    if (move == moves.end()) return;
    button* item = focused_button(game);
    // A side still held from play when a dialog came up would otherwise cancel every press of its answers.
    if (move->works_arrows && !(item && item->has_arrows())) return;
    for (button& each : game.room.all<button>()) each.pressed = false;
    if (item) move->apply(game, *item);
}

/// A button acts on the release of the input that went down on it.
void work_focused_button(game& game) {
    button* item = focused_button(game);
    if (navigate_press(game)) {
        if (item) item->pressed = true;
    } else if (navigate_act(game) && item && item->pressed) {
        item->activate();
        item->pressed = false;
    } else if (!navigate_press_held(game)) {
        // A pad unplugged while its button was down never lets go of it.
        for (button& each : game.room.all<button>()) each.pressed = false;
    }
}

/// A pad unplugged while it held a side arrow never lets go of it.
void let_go_of_lost_arrows(game& game) {
    button* item = focused_button(game);
    if (!item) return;
    if (item->left_arrow == arrow_state::held && !navigate_left_still_held(game))
        item->left_arrow = arrow_state::normal;
    if (item->right_arrow == arrow_state::held && !navigate_right_still_held(game))
        item->right_arrow = arrow_state::normal;
}

void press_shortcut(game& game, shortcut which) {
    for (button& each : game.room.all<button>()) {
        if (each.pressed_by != which || each.disabled) continue;
        each.press_and_activate();
        // Nothing holds the button down afterwards, and a press refused during a fade would otherwise stay on show.
        each.pressed = false;
        return;
    }
}

} // namespace

button* focused_button(const game& game) {
    for (button& each : game.room.all<button>()) {
        if (each.highlighted) return &each;
    }
    return nullptr;
}

void clear_focus(game& game) {
    // A key's press goes with the focus; kept, it would let the key that only brings the focus back act as well.
    for (button& each : game.room.all<button>()) each.highlighted = each.pressed = false;
}

void select_first_ui_item(game& game, int index) {
    if (!game.input_state.key_nav) return;
    button* item = button_at(game, index);
    while (item && item->disabled) item = button_at(game, item->index + 1);
    if (item) item->highlighted = true;
}

void dispatch_navigation(game& game) {
    input_state& input = game.input_state;
    if (input.key_nav_blocked > 0) {
        input.key_nav_blocked -= game.frame_state.lag;
        return;
    }
    const int count = game.room.count<button>();
    if (count == 0) return;
    const bool had_dialog = game.frame_state.dialog_exists;
    if (input.key_nav && count > 1) move_focus(game);
    if (input.key_nav) {
        work_focused_button(game);
        let_go_of_lost_arrows(game);
    }
    // A back that comes with the key that opened or answered a dialog was not meant for what is on screen now: it
    // would close the dialog unseen, or leave the screen behind the answered one.
    const bool dialog_came_or_went = had_dialog != game.frame_state.dialog_exists;
    if (navigate_back(game) && !dialog_came_or_went) press_shortcut(game, shortcut::back);
    // The two inputs share their keys: one that closes a dialog must not also quit the screen behind it, nor one that
    // comes with the key that opened it.
    if (!had_dialog && !dialog_came_or_went && navigate_quit_game(game)) press_shortcut(game, shortcut::quit);
}

void watch_for_key_navigation(game& game) {
    if (!navigate_key_mode(game)) return;
    game.input_state.show_touch = false;
    game.input_state.key_nav = true;
    if (focused_button(game)) return;
    if (game.pause_state.pause_for_dialog) {
        highlight_dialog_button(game);
    } else {
        select_first_ui_item(game, 1);
    }
}

} // namespace fobby
