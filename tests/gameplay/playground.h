#pragma once

#include "gameplay/hud.h"
#include "gameplay/player.h"
#include "gameplay/projection.h"
#include "menus/dialog.h"
#include "scripted_game.h"

namespace fobby {

struct playground_setup {
    std::string things{}; // lines of a level file
    double z = 0;         // where player 1 starts
    int level = 1;
    int players = 1;
    int fps = 30;
    platform_code platform = platform_code::linux_desktop;
};

/// A bare level with play under way. Player 1 starts at (400, 400) and player 2 at (400, 500), both facing east, and
/// the one orb lies far from them.
class playground : public scripted_game {
public:
    explicit playground(const playground_setup& setup = {})
        : scripted_game({.platform = {.code = setup.platform}, .fps = setup.fps}) {
        host.assets["levels/" + room_name(level_room(setup.level - 1)) + ".toml"] =
            "size = [1200, 1200]\norb = [{ x = 1100, y = 1100 }]\n"
            "player = [{ x = 400, y = 400, z = " +
            number_text(setup.z) + " }, { x = 400, y = 500, player = 2 }]\n" + setup.things;
        enter_level(setup.level, setup.players);
        dismiss_dialog(game);
    }

    /// One of a kind, by its place in the order they were made.
    template <class Kind>
    Kind& the(int place = 0) {
        return *std::ranges::next(game.room.all<Kind>().begin(), place);
    }

    player& hero(int number = 1) { return *std::next(game.room.all<player>().begin(), number - 1); }
    projection& camera(int number = 1) { return hero(number).camera(); }
    hud& level() { return *game.room.first<hud>(); }

    void hold(key which, int frames) {
        press(which);
        run(frames);
        release(which);
    }

    /// The highest that player 1 gets in so many frames.
    double peak(int frames) {
        double highest = hero().z;
        for (int frame = 0; frame < frames; ++frame) {
            run();
            highest = std::max(highest, hero().z);
        }
        return highest;
    }

    int times_played(sound effect) const { return host.speaker.times_started(sound_path(effect)); }
    bool shows(dialog_purpose purpose) const { return dialog_is_open(game, purpose); }

    /// The texts on screen.
    const std::vector<std::string>& lines() {
        draw();
        return host.blind.lines_drawn;
    }
};

} // namespace fobby
