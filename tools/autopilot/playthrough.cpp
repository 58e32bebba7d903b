/*
 * Plays a route through a scripted game by setting pad sticks and buttons, then reads the outcome
 * from the save and the hud. Each frame brings the terrain up to date, lets every pilot set its
 * pad, and only then steps the game; pauses are sat out between such frames. The first failure
 * ends the loop and is kept in the result, which also gathers trails, trace and step times along
 * the way.
 */
#include "autopilot/playthrough.h"

#include "autopilot/pilot.h"
#include "gameplay/hidden_model.h"
#include "gameplay/hud.h"
#include "menus/dialog.h"
#include "stopwatch.h"
#include "worlds/level_catalogue.h"

#include <list>

namespace fobby {
namespace {

constexpr int tap_interval = 6;     // frames between presses at a dialog
constexpr int longest_pause = 1000; // frames
constexpr double last_orb_time = 2; // seconds for the orbs to fly in, once the steps are done
constexpr int orbs_to_list = 8;

class route_runner {
public:
    route_runner(scripted_game& play, const route& plan, const frame_callback& after_frame)
        : play(play), game(play.game), plan(plan), after_frame(after_frame) {}

    // A failed start check returns before any pad is touched. After that the pads are released and
    // the result is read even if the route fails.
    playthrough run() {
        result.failure = check_start();
        if (!result.failure.empty()) return result;
        if (!play.host.devices.pad(pad_of(1)).is_connected()) play.host.connect_pad(pad_of(1));

        sit_out_pause();
        if (result.failure.empty()) follow_route();
        // Otherwise the last command would stay on the pads for whoever runs the game next.
        for (int number = 1; number <= plan.players(); ++number) hold(number, {});
        read_result();
        return result;
    }

private:
    std::string check_start() const {
        if (!play.host.failure().empty()) return play.host.failure();
        if (!dialog_is_open(game, dialog_purpose::level_start)) return "the game does not show a level's start dialog";
        if (game.room.count<player>() != plan.players()) return heading() + " is for another number of players";
        // A negative pad number means that the player has no device.
        if (pad_of(1) < 0 || pad_of(plan.players()) < 0) return "both players need a pad";
        return {};
    }

    void follow_route() {
        terrain land(game);
        std::list<pilot> pilots;
        // The pilots write straight into the result's trace, so the result must stay in place
        // while they live.
        for (const player& each : game.room.all<player>()) pilots.emplace_back(each, plan, land, result.trace);
        result.trails.resize(pilots.size());

        int spare_frames = land.frames_in(last_orb_time);
        while (result.failure.empty() && !is_over()) {
            // Has to come before the pilots decide, since both plan with this one terrain.
            land.catch_up();
            fly(pilots.front(), pilots.size() > 1 ? &pilots.back() : nullptr);
            // The second pilot decides after the first and sees a meeting that the first reached
            // in this frame. The first learns of the second's a frame later.
            if (pilots.size() > 1) fly(pilots.back(), &pilots.front());
            step();
            // The spare time runs only once every pilot has finished. Until it is used up, the
            // loop can still end in success.
            if (std::ranges::all_of(pilots, &pilot::has_finished) && --spare_frames < 0) fail(what_is_left());
            sit_out_pause();
        }
    }

    void fly(pilot& one, const pilot* partner) {
        const command wanted = one.decide(partner);
        if (!wanted.failure.empty()) fail(wanted.failure);
        // A failed command has a centred stick and a released button, so this also lets go of the
        // pad.
        hold(one.me.number, wanted);
        result.trails.at(one.me.index()).push_back(one.me.feet());
    }

    /// Answers every dialog but the last. The sticks stay as they are, as a player's would in the middle of a jump.
    void sit_out_pause() {
        for (int frame = 0; game.pause_state.pause && !is_over(); ++frame) {
            if (frame > longest_pause) return fail("the game stays paused");
            for (int number = 1; number <= plan.players(); ++number) {
                if (game.room.first<hud>()->timer_stop) hold(number, {});
                // Only the first player answers, on frames 1, 7, 13 and so on. Frame 0 releases
                // the button, so one still held from a jump does not spoil the first press.
                press(number, number == 1 && game.room.exists<dialog>() && frame % tap_interval == 1);
            }
            step();
        }
    }

    // A route that must finish needs the level-end dialog. Any other is over when the model is
    // gone, but not during a pause, so that a dialog then open is still answered.
    bool is_over() const {
        if (dialog_is_open(game, dialog_purpose::level_end)) return true;
        return !plan.must_finish() && !game.room.exists<hidden_model>() && !game.pause_state.pause;
    }

    std::string what_is_left() const {
        if (!plan.must_finish()) return heading() + " ends without the model";
        std::string text = heading() + " ends with " + std::to_string(game.room.count<orb>()) + " orbs left:";
        int listed = 0;
        for (const orb& left : game.room.all<orb>()) {
            // Eight orbs are listed in full; a ninth is replaced by the dots.
            if (listed++ == orbs_to_list) return text + " ...";
            text += " " + describe(left.base());
        }
        return text;
    }

    // The record and the model come from the save, so they show what the game stored and not what
    // the pilots believe. A level without a model reports none found.
    void read_result() {
        const int level = level_index_of(game.current_room);
        const savefile save = game.save_io.open_savefile(game.party.user);
        const model_id model = level_catalogue(level).model;
        result.record = read_level_record(save, game.party.mode(), level);
        result.model_found = model != model_id::none && read_model_found(save, game.party.mode(), model);
        result.seconds = game.room.first<hud>()->level_time;
    }

    int pad_of(int number) const { return game.party.two_player ? game.party.device_of(number) : 0; }

    // Sends the stick through the pad's own layout, so a remapped pad works too. The button is set
    // every time, which releases it when the command does not ask for it.
    void hold(int number, const command& wanted) {
        const pad_layout& map = game.pad_map.at(pad_of(number));
        pad_state& pad = play.host.devices.pads.at(pad_of(number));
        pad.report_axis(map.map_axis_lh, wanted.stick.x);
        pad.report_axis(map.map_axis_lv, wanted.stick.y);
        press(number, wanted.button);
    }

    void press(int number, bool down) {
        play.host.report_pad_button(pad_of(number), game.pad_map.at(pad_of(number)).map_face1, down);
    }

    void step() {
        // Times the game alone; the callback runs outside the measurement.
        result.step_times.push_back(milliseconds_for([&] { play.run(); }));
        if (after_frame) after_frame(play);
    }

    void fail(const std::string& why) {
        // If both pilots fail in the same frame, the first one's reason stands.
        if (result.failure.empty()) result.failure = why;
    }

    std::string heading() const { return plan.file + ":" + std::to_string(plan.line) + " route"; }

    scripted_game& play;
    fobby::game& game;
    const route& plan;
    const frame_callback& after_frame;
    playthrough result;
};

} // namespace

playthrough play_route(scripted_game& play, const route& plan, const frame_callback& after_frame) {
    return route_runner(play, plan, after_frame).run();
}

// The game lives only for this call; the result is returned by value and outlasts it.
playthrough play_level(int level_number, const route& plan, const scripted_setup& setup,
                       const frame_callback& after_frame) {
    scripted_game play(setup);
    play.enter_level(level_number, plan.players());
    return play_route(play, plan, after_frame);
}

} // namespace fobby
