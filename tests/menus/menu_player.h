#pragma once

#include "core/progress.h"
#include "menus/dialog.h"
#include "menus/focus.h"
#include "menus/menu.h"
#include "scripted_game.h"

#include <gmock/gmock.h>

namespace fobby {

/// Works the menus as a player does, and reads them as a player sees them.
class menu_player : public scripted_game {
public:
    using scripted_game::scripted_game;

    /// Taps each key, and waits for any fade and any new dialog.
    void keys(std::initializer_list<key> in_turn) {
        for (const key which : in_turn) {
            tap(which);
            rest();
        }
    }

    void click_on(std::string_view caption) {
        ASSERT_TRUE(find(caption)) << caption;
        click(find(caption)->on_screen().centre());
        rest();
    }

    void rest() {
        settle();
        run_until([&] { return game.input_state.key_nav_blocked <= 0; });
    }

    /// A dialog's answer comes before a button of the screen that reads the same.
    button* find(std::string_view caption) const {
        button* found = nullptr;
        for (button& each : game.room.all<button>()) {
            if (each.text == caption) found = &each;
        }
        return found;
    }

    std::string focus() const { return focused_button(game) ? focused_button(game)->text : ""; }
    std::string dialog_title() const { return game.room.exists<dialog>() ? game.room.first<dialog>()->title : ""; }
    std::string screen_title() const { return game.room.exists<menu>() ? game.room.first<menu>()->title : ""; }

    std::vector<std::string> lines() {
        draw();
        return host.blind.lines_drawn;
    }

    /// Finishes the first levels in save 1; with `best`, so well that both their challenges are won.
    void finish_levels(int count, bool best = false, int mode = 1) {
        savefile save = game.save_io.open_savefile(1);
        for (int level = 0; level < count; ++level) record_finish(save, mode, level, best ? 0 : 999, best ? 1 : 999);
        game.save_io.close_savefile(save);
    }
};

} // namespace fobby
