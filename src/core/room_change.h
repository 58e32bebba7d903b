#pragma once

#include "core/game.h"

#include <optional>

namespace fobby {

/// Pauses, fades to black, switches and fades back in. Asking again before the switch replaces the target.
void change_room(game& game, room_id target);

inline void restart_level(game& game) {
    change_room(game, game.current_room);
}

/// The black that every room change passes through. There is one, for the whole run.
class room_fade final : public game_object {
public:
    explicit room_fade(fobby::game& game);

    void begin(room_id target);

    void timer_fired(int timer) override;
    void step() override;
    void room_end() override;
    void draw_over_screen() const override;

private:
    enum timer { faded_out = 0, held = 1 };

    void fade_in();

    std::optional<room_id> next_room; // none once it has switched
    double trans_time = 1;            // frames that a fade takes
    double transition_alpha = 0;
};

} // namespace fobby
