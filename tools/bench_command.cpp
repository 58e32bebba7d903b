#include "autopilot/playthrough.h"
#include "commands.h"
#include "gameplay/projection.h"
#include "stopwatch.h"
#include "views/studio.h"
#include "worlds/background.h"
#include "worlds/grass_floor.h"
#include "worlds/snow_floor.h"

#include <iomanip>
#include <iostream>
#include <numeric>

namespace fobby {
namespace {

constexpr int frames_per_sample = 4;

using samples = std::vector<double>;

double percentile(samples values, int percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

double median(const samples& values) {
    return percentile(values, 50);
}

double mean(const samples& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

void draw_sky_and_ground(game& game) {
    game.host.renderer().begin_frame({.screen = game.display_metrics.size()});
    for (const viewport& view : game.display_metrics.viewports()) {
        game.render_state.begin_viewport(view);
        game.room.first<background>()->draw_before(view);
        for (const projection& camera : game.room.all<projection>()) camera.draw(view);
        for (const grass_floor& ground : game.room.all<grass_floor>()) ground.draw(view);
        for (const snow_floor& ground : game.room.all<snow_floor>()) ground.draw(view);
    }
    game.host.renderer().end_frame();
}

/// Enters the room again from its start and takes the first step, as the timed entry of a level does.
void enter_as_timed(scripted_game& play) {
    play.game.switch_room(play.game.current_room);
    play.run();
}

class bench {
public:
    bench(offscreen_display& display, int level, int players)
        : display(display), set(display, usual_window), level(level), players(players) {}

    /// Prints a row, or complains. Gives back the exit status.
    int run(const route_file& routes) {
        const route* plan = routes.find(route_goal::time, players);
        if (!plan) return complain(fill_text("level %% has no %%-player time route", {level, players}));
        if (!set.open_level(level, players)) return 1;
        warm_up_driver();
        time_loading();
        const playthrough outcome = play_route(set, *plan, [&](scripted_game& /*play*/) { sample(); });
        if (!outcome.failure.empty()) return complain(outcome.failure);
        print_row(mean(outcome.step_times));
        return 0;
    }

private:
    double time_drawing(const std::function<void()>& drawing) {
        return milliseconds_for([&] {
            drawing();
            display.finish();
        });
    }

    /// The driver compiles a shader when it is first used, which would count against whichever level came first. The
    /// rehearsal enters the level again and steps, as the timed entry does: a level entered again may show what its
    /// very first frame did not (a player's shadow on the ground, which has a shader of its own).
    void warm_up_driver() {
        studio rehearsal(display, usual_window);
        if (!rehearsal.open_level(level, players)) return;
        enter_as_timed(rehearsal);
        rehearsal.shot();
    }

    /// This game has drawn nothing so far, so the level's pictures are still to be loaded.
    void time_loading() {
        load_time = time_drawing([&] {
            enter_as_timed(set);
            set.draw();
        });
        set.enter_level(level, players);
    }

    void sample() {
        if (frame++ % frames_per_sample != 0) return;
        frame_times.push_back(time_drawing([&] { set.draw(); }));
        draw_counts.push_back(display.draw_count());
        floor_times.push_back(time_drawing([&] { draw_sky_and_ground(set.game); }));
    }

    void print_row(double step_time) const {
        std::cout << level << '\t' << players << std::fixed << std::setprecision(3);
        for (const double time :
             {load_time, step_time, median(frame_times), percentile(frame_times, 99), median(floor_times)}) {
            std::cout << '\t' << time;
        }
        std::cout << '\t' << std::lround(median(draw_counts)) << std::endl;
    }

    offscreen_display& display;
    studio set;
    int level;
    int players;

    int frame = 0;
    double load_time = 0;
    samples frame_times;
    samples floor_times;
    samples draw_counts;
};

} // namespace

int bench_command(arguments& given) {
    const std::vector<int> levels = given.levels();
    if (!given.finish()) return complain(given.fault(), bad_usage);

    // A player meets the levels with the shaders that the game linked and kept in its first seconds.
    const auto work = [&](offscreen_display& display) {
        display.set_smooth_edges(display.has_graphics_card());
        std::cout << "level\tplayers\tload_ms\tsimulate_ms\tmedian_ms\tp99_ms\tfloor_ms\tdraws\n";
        int status = 0;
        for (const int level : levels) {
            const route_file routes = load_routes_or_complain(level);
            for (const int players : {1, 2}) status |= bench(display, level, players).run(routes);
        }
        return status;
    };
    return with_display(usual_window, work, kept_shaders::ready_made);
}

} // namespace fobby
