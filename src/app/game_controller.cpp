#include "app/game_controller.h"

#include "core/capabilities.h"
#include "core/progress.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "gameplay/hud.h"
#include "menus/button.h"
#include "menus/focus.h"

#include <algorithm>

namespace fobby {
namespace {

constexpr double least_lag = 0.5;
constexpr double most_lag = 2;
constexpr int threshold_interval = 30; // frames
constexpr vec2 pointer_size{100.0 / 3, 101.0 / 3};

bool room_is_menu(room_id id) {
    return !is_level(id) && id != room_id::model_viewer;
}

/// Built anew when a touch screen comes or goes: the settings hub, and the two screens whose items depend on it.
bool depends_on_touch_screen(room_id id) {
    return id == room_id::settings || id == room_id::settings_controls || id == room_id::view_controls;
}

} // namespace

game_controller::game_controller(fobby::game& game) : game_object(game) {
    persistent = true;
    load_language(game);
    update_display();
    start_devices();
    start_settings();
}

void game_controller::start_devices() {
    input_state& input = game.input_state;
    input.draw_cursor = device_draws_cursor(game.host);
    input.android_has_touch = game.host.android().android_touch_screen();
    input.has_touch = device_has_touchscreen(game.host, input);
    sample_devices();
    input.key_nav = input.gamepad_devices > 0 || !input.has_touch;
    old_mouse = input.cursor();
    set_timer(pad_thresholds, threshold_interval);
}

void game_controller::start_settings() {
    preferences& settings = game.preferences;
    settings.max_fps = get_default_frame_rate(game.host);
    settings.fov = default_fov(game.host);

    const savefile temp = game.save_io.open_savefile(temp_slot);
    const auto last_used = static_cast<int>(temp.clamped("Main", "Last_Used_Save", 0, 0, save_slot_count));
    // A save that has gone from the folder has no settings to give, and opening it would leave an empty one there.
    if (last_used != 0 && game.save_io.exists(last_used)) load_settings(game, last_used);
    settings.touch_layout = {}; // comes with choosing a save
}

void game_controller::room_start() {
    game.level_look.announce(game.level_look.current());
    game.frame_state.in_menu_room = room_is_menu(game.current_room);
    game.frame_state.hud_exists = game.room.exists<hud>();
    built_with_touch = game.input_state.has_touch;
    game.host.set_frame_cap(game.preferences.max_fps);
}

void game_controller::room_end() {
    level_look& scene = game.level_look;
    scene.level_snow = scene.next_level_snow;
    scene.level_fog = scene.next_level_fog;
    scene.level_rain = false;
    new_room = 2;
    game.display_metrics.split_screen = false;
    game.render_state.background = black;
    game.pictures.room_ended();
    if (game.save_io.exists(game.party.user)) {
        game.progress = read_progress(game.save_io.open_savefile(game.party.user), game.party.mode());
    }
    for (const sound effect : looping_effects) game.mixer.stop(effect);
}

void game_controller::before_step() {
    if (game.frame_state.is_odd_step) watch_touch_screen();
    if (is_android(game.host)) game.host.android().android_tick();
    game.frame_state.lag = std::clamp(game.host.frame_time() * steps_per_second, least_lag, most_lag);
    update_display();
    sample_devices();
}

void game_controller::timer_fired(int /*timer*/) {
    set_pad_thresholds(game);
    set_timer(pad_thresholds, threshold_interval);
}

void game_controller::step() {
    watch_pointer();
    apply_loaded_fullscreen(game);
    follow_fullscreen(game);
    dispatch_navigation(game);
}

void game_controller::after_step() {
    watch_for_key_navigation(game);
    game.frame_state.is_odd_step = !game.frame_state.is_odd_step;
}

void game_controller::draw_over_screen() const {
    if (game.preferences.display_fps) draw_frame_rate();
    if (game.input_state.draw_cursor && !game.input_state.key_nav) draw_pointer();
}

void game_controller::watch_touch_screen() {
    input_state& input = game.input_state;
    if (is_android(game.host)) {
        input.android_has_touch = game.host.android().android_touch_screen();
        input.touch_or_mouse_was_used = game.host.android().android_touch_or_mouse();
    }
    input.has_touch = device_has_touchscreen(game.host, input);
    const bool out_of_date = input.has_touch != built_with_touch && depends_on_touch_screen(game.current_room);
    // Not during a fade, which may be taking the player somewhere else.
    if (out_of_date && !game.pause_state.pause_for_transition) rebuild_for_touch_screen();
}

/// The screen comes back as one that reloads itself does: with the same button in focus and the focus stack as it
/// was. Rebuilt as it stands, a screen that was reached by going back would take another entry off the stack. The
/// button is found again by its caption, since the rows for the touch screen move the ones after them.
void game_controller::rebuild_for_touch_screen() {
    menu_memory& memory = game.menu_memory;
    const button* const focused = focused_button(game);
    memory.went_back = focused != nullptr;
    if (focused) {
        memory.last_button_index.push_back(focused->index);
        memory.rebuilt_focus = focused->text;
    }
    change_room(game, game.current_room);
}

void game_controller::sample_devices() {
    input_state& input = game.input_state;
    const vec2 pointer = game.pointer_gui(0);
    input.cursor_x = pointer.x;
    input.cursor_y = pointer.y;
    input.gamepad_devices = device_gamepad_last(game.host, input) + 1;
    remap_gamepads(game, pads_ready);
}

void game_controller::update_display() {
    display_metrics& display = game.display_metrics;
    const vec2 old_size = display.size();
    const int cameras = game.party.two_player && is_level(game.current_room) ? 2 : 1;
    display.update_display_size(game.host.window().size(), cameras, is_platform(game.host, {platform_code::macos}));
    if (display.size() != old_size) old_mouse = game.pointer_gui(0);
}

void game_controller::watch_pointer() {
    const bool held = game.pointer_touch(0).held();
    if (game.input_state.cursor() == old_mouse && !held) return;
    old_mouse = game.input_state.cursor();
    if (held || new_room == 0) {
        enter_pointer_mode();
    } else {
        --new_room;
    }
}

void game_controller::enter_pointer_mode() {
    input_state& input = game.input_state;
    if (input.key_nav) clear_focus(game);
    input.show_touch = input.touch_or_mouse_was_used != pointer_kind::mouse;
    input.key_nav = false;
    input.gamepad_mode = false;
}

void game_controller::draw_frame_rate() const {
    const display_metrics& display = game.display_metrics;
    game.canvas.draw_text({5 * display.s, display.height - 5 * display.s}, std::to_string(game.host.frame_rate()),
                          {.font = fnt_small, .down = valign::bottom, .scale = display.s});
}

void game_controller::draw_pointer() const {
    const rectangle box = rectangle::at(game.input_state.cursor(), pointer_size * game.display_metrics.s);
    game.canvas.draw_picture(picture::pointer, box);
}

} // namespace fobby
