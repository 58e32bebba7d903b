#pragma once

#include "core/progress.h"
#include "gameplay/tutorial.h"
#include "input/touch_gestures.h"

namespace fobby {

class player;

/// Runs one attempt at a level, from its start dialog to its records, and draws the layer over it.
/// It is made after the orbs, which it counts, and before the players.
class hud final : public game_object {
public:
    explicit hud(fobby::game& game);

    void room_start() override;
    void before_step() override;
    void timer_fired(int timer) override;
    void step() override;
    void draw(const viewport& view) const override;

    /// Counts an orb that has just been taken. The last one brings the fanfare, the banner and the level's end.
    void count_orb(player& collector);
    bool shows_banner() const;

    int level; // 1 to 40
    int orbs_level;
    int orbs_collected = 0;
    int jump_count = 0;
    double level_time = 0;   // seconds
    double level_time_2 = 0; // play time, which runs on under the banner
    bool timer_stop = false; // the last orb is taken
    double hud_icons_angle = 0;
    fobby::tutorial tutorial;

private:
    enum timer { device_watch, level_end, after_game_finish };

    // hud.cpp
    void count_time();
    void watch_keyboard();
    void watch_gamepads();

    // hud_level_flow.cpp
    void end_level();
    /// Gives back the record as it stood before this attempt.
    level_record write_records(int slot);
    void show_level_complete();
    void show_off_level();

    // hud_drawing.cpp
    void draw_banner() const;

    level_record local_best; // the current save's, as it stood before this attempt
    bool keyboard_connected;
    int gp_count;
    touch_gestures gestures;
};

/// Draws the orb count and the level time with their icons; nothing outside a level. A dialog draws them over itself.
void draw_hud(game& game, const viewport& view);

/// What closing the level-start dialog does: the cameras go behind their players, and the screen splits for two.
void begin_play(game& game);

} // namespace fobby
