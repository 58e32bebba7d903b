#pragma once

#include "core/game.h"
#include "input/pad_map.h"

namespace fobby {

/// Starts the game, and keeps house for every frame and every room after that. There is one, for the whole run.
class game_controller final : public game_object {
public:
    explicit game_controller(fobby::game& game);

    void room_start() override;
    void room_end() override;
    void before_step() override;
    void timer_fired(int timer) override;
    void step() override;
    void after_step() override;
    void draw_over_screen() const override;

private:
    enum timer { pad_thresholds };

    void start_devices();
    void start_settings();
    void watch_touch_screen();
    void rebuild_for_touch_screen();
    void sample_devices();
    void update_display();
    void watch_pointer();
    void enter_pointer_mode();
    void draw_frame_rate() const;
    void draw_pointer() const;

    pad_readiness pads_ready{};
    bool built_with_touch = false; // what the current room was told of the touch screen
    vec2 old_mouse{};
    int new_room = 1; // pointer movements to ignore: a new room or window shifts a pointer that nobody moved
};

} // namespace fobby
