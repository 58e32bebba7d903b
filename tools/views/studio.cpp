/*
 * Runs a scripted game on an offscreen display and takes pictures of it, either as the game draws
 * itself or from a viewpoint of the caller's choice. A level must be open before its layout,
 * postcard or free shot is asked for. Each shot sizes the display, draws a frame and reads it
 * back. A free shot also changes the game's cameras, visibility, preferences and metrics, and does
 * not put them back.
 */
#include "views/studio.h"

#include "arguments.h"
#include "core/draw_depth.h"
#include "gameplay/hud.h"
#include "gameplay/projection.h"
#include "gameplay/world_object.h"
#include "menus/dialog.h"

namespace fobby {
namespace {

constexpr double all_round = 180; // degrees to either side
constexpr double far_plane = 8000;
constexpr int weather_frames = 180;
constexpr vec3 nobody{-1e4, -1e4, 0}; // whose shadow falls on nothing

double direction_of(const viewpoint& view) {
    return point_direction(view.eye, view.target);
}

/// Stands in for a player's camera.
class free_camera final : public game_object {
public:
    free_camera(fobby::game& game, const viewpoint& from) : game_object(game), from(from) {
        depth = draw_depth::camera;
    }

    void draw(const viewport& view) const override {
        render_state& state = game.render_state;
        // Without this the room would be drawn through whatever view the render state last held.
        // The aspect comes from the viewport, so a picture of any shape is not stretched.
        state.look_through({.eye = from.eye,
                            .target = from.target,
                            .aspect = view.port.width() / view.port.height(),
                            .far_plane = far_plane},
                           direction_of(from));
        state.set_viewing_player(nobody, 0);
        state.fog_setup();
    }

private:
    viewpoint from;
};

template <class... Kinds>
void hide(game& game) {
    const auto hide_all = [](auto instances) {
        for (instance& each : instances) each.visible = false;
    };
    (hide_all(game.room.all<Kinds>()), ...);
}

void undo_sweep(game& game) {
    game.render_state.view_range = all_round;
    for (world_object& each : game.room.all<world_object>()) {
        // Things that are never swept keep their flag, so one that is hidden for another reason
        // stays hidden.
        if (each.sweep_when == swept::never) continue;
        each.visible = true;
        each.my_visible.fill(true);
    }
}

} // namespace

int with_display(vec2 size, const std::function<int(offscreen_display&)>& work, kept_shaders kept) {
    const auto display = offscreen_display::open(size, FOBBY_ASSETS_DIR, true, kept);
    return display ? work(*display) : complain(display.failure);
}

int save(const snapshot& picture, const std::string& file, const png_options& options) {
    return picture.save_png(file, options) ? 0 : complain("cannot write \"" + file + "\"");
}

// The base is built before the member `display`, so its initialiser uses the parameter of that
// name. The studio keeps only a reference, so the display must outlive it.
studio::studio(offscreen_display& display, vec2 size)
    : scripted_game({.real_renderer = &display.renderer()}, [=](scripted_host& host) { host.screen.pixels = size; }),
      display(display) {}

bool studio::open_level(int level_number, int players) {
    enter_level(level_number, players);
    if (!host.failure().empty()) complain(host.failure());
    return host.failure().empty();
}

level_file studio::layout() const {
    // A file that cannot be read counts as empty text, and one that does not parse gives a default
    // `level_file`. `postcard` then falls back on the establishing view unless that default has
    // one of its own.
    const std::string text = host.read_asset(level_asset(game.current_room)).value_or("");
    const auto read = read_level(text, level_catalogue(level_index_of(game.current_room)));
    const level_file* level = std::get_if<level_file>(&read);
    return level ? *level : level_file();
}

viewpoint studio::postcard() const {
    return layout().postcard.value_or(establishing_view(level_index_of(game.current_room)));
}

void studio::hide_overlays() {
    hide<hud, dialog, button>(game);
}

snapshot studio::shot() {
    // The other `shot` may have left the display at a different size.
    display.resize(host.screen.pixels);
    draw();
    return display.last_frame();
}

snapshot studio::shot(vec2 size, colour background, const std::function<void(const viewport&)>& paint) {
    const viewport whole{0, rectangle::at({}, size)};
    display.resize(size);
    host.renderer().begin_frame({.screen = size, .background = background});
    game.render_state.begin_viewport(whole);
    paint(whole);
    host.renderer().end_frame();
    return display.last_frame();
}

snapshot studio::free_shot(const viewpoint& from, vec2 size) {
    // The weather needs running frames, so this comes first. The hiding and the undoing of the
    // sweep then have the last word on what is visible.
    let_weather_gather(from);
    hide_overlays();
    hide<projection>(game);
    undo_sweep(game);
    game.preferences.fov = 1; // only a wide view is given the underside of a platform's grass
    game.display_metrics.width = size.x;
    game.display_metrics.height = size.y;

    free_camera& camera = game.make<free_camera>(from);
    snapshot taken = shot(size, black, [&](const viewport& view) {
        game.room.draw(view);
        // Drawing the room left the free camera's view in the render state, so the viewport is
        // begun again for what lies over the screen.
        game.render_state.begin_viewport(view);
        game.room.draw_over_screen();
    });
    // Otherwise the next free shot would find this camera still in the room beside its own.
    camera.destroy();
    return taken;
}

/// Rain and snow fall only where one of the game's cameras is.
void studio::let_weather_gather(const viewpoint& from) {
    for (projection& camera : game.room.all<projection>()) {
        camera.cam_start_x = from.eye.x;
        camera.cam_start_y = from.eye.y;
        camera.cam_start_z = from.eye.z;
        camera.cam_start_dir = direction_of(from);
        camera.update_camera();
    }
    run(weather_frames);
}

vec3 toward_eye(double direction, double elevation) {
    // The cosine shortens the part on the plan as the sine raises the height, so the length stays
    // 1. An elevation of 30 gives 0.87 along the plan and 0.5 up.
    return {along(direction, cos_degrees(elevation)), sin_degrees(elevation)};
}

viewpoint establishing_view(int level_index) {
    const establishing_camera& camera = level_catalogue(level_index).camera;
    const vec2 place{camera.x, camera.y};
    // Height divided by pitch is the distance along the plan to where the view meets the ground.
    // With a pitch of 0.5, a camera 400 up would look at a point 800 ahead.
    return {{place, camera.z}, {place + along(camera.direction, camera.z / projection::establishing_pitch), 0}};
}

} // namespace fobby
