/*
 * Draws the layer over a level: counters with spinning icons, the banner, the tutorial and the
 * touch controls. hud::draw() picks what belongs to the current state, while draw_hud() draws the
 * counters alone and can be called from elsewhere. Positions are in design units and are
 * multiplied by display_metrics.s on the way to the screen.
 */
#include "core/strings.h"
#include "core/theme.h"
#include "gameplay/hud.h"
#include "input/in_game_input.h"

namespace fobby {
namespace {

// In design units, from the nearer top corner of the screen.
constexpr vec2 orb_centre{75, 65};
// The negative x counts leftwards from the right edge: on a screen 2048 wide at scale 2, the watch
// is centred at 2048 - 150 = 1898.
constexpr vec2 watch_centre{-75, 70};
constexpr vec2 count_corner{125, 20};
constexpr vec2 time_corner{-125, 20};
constexpr double orb_scale = 10;
constexpr double outline = 2.5;

constexpr double outline_depth = -400;
constexpr double backing_depth = -200;
// Without the depth test these meshes cover what was drawn before them, so the order of the calls
// decides what is in front: an outline has to come before its icon.
constexpr draw_options on_top{.depth_test = false};

constexpr vec2 banner_size{512, 99.5};
constexpr colour banner_colour = rgb(0xd98819);
constexpr double tint_overhang = 2;

/// The count hangs from its line. Our typeface's box is tall above the digits, so a count centred on the line would
/// stand above the icon beside it.
void draw_counter(game& game, vec2 corner, halign across, std::string_view text) {
    const double s = game.display_metrics.s;
    game.canvas.draw_outlined_text(corner, text, {.font = fnt_hud, .across = across, .scale = s}, outline * s);
}

void draw_orb_count(game& game, const hud& level) {
    const double s = game.display_metrics.s;
    const transform icon =
        transform().scale(orb_scale * s).turn_x(-90).turn_y(level.hud_icons_angle).move({orb_centre * s, 0});
    game.render_state.mesh_draw(mesh_id::mod_orb_outline, icon.move(0, 0, outline_depth), on_top);
    game.render_state.mesh_draw(mesh_id::mod_orb, icon, on_top);
    const std::string count = std::to_string(level.orbs_collected) + "/" + std::to_string(level.orbs_level);
    draw_counter(game, count_corner * s, halign::left, count);
}

void draw_level_time(game& game, const hud& level) {
    const double s = game.display_metrics.s;
    const vec2 top_right{game.display_metrics.width, 0};
    const transform icon = transform().scale(s).turn_y(level.hud_icons_angle).move({top_right + watch_centre * s, 0});
    game.render_state.mesh_draw(mesh_id::mod_stop_watch_outline, icon.move(0, 0, outline_depth), on_top);
    game.render_state.mesh_draw(mesh_id::mod_stop_watch_shaded, icon.move(0, 0, backing_depth), on_top);
    game.render_state.mesh_draw(mesh_id::mod_stop_watch_shaded, icon, {.two_sided = true});
    draw_counter(game, top_right + time_corner * s, halign::right, format_time(level.level_time));
}

void draw_touch_controls(const game& game) {
    for (const in_game_input& control : game.room.all<in_game_input>()) control.draw_input();
}

} // namespace

void draw_hud(game& game, const viewport& view) {
    const hud* level = game.room.first<hud>();
    if (!level) return;
    game.render_state.go_flat();
    const auto blended = game.render_state.with_alpha();
    // The halves of a split screen share one hud between them.
    if (view.index == 0) draw_orb_count(game, *level);
    // When split, view 0 has the orbs and view 1 the time. Otherwise view 0 draws both.
    if (view.index == 1 || !game.display_metrics.split_screen) draw_level_time(game, *level);
}

void hud::draw(const viewport& view) const {
    const bool playing = !game.pause_state.pause;
    // The banner's tint covers the whole screen, so it is drawn before the counters, which keep
    // their full brightness.
    if (shows_banner()) draw_banner();
    if (playing || timer_stop) draw_hud(game, view);
    if (!playing) return;
    tutorial.draw(view);
    if (game.party.two_player) return;
    draw_touch_controls(game);
    gestures.draw_stick();
}

void hud::draw_banner() const {
    const display_metrics& display = game.display_metrics;
    const vec2 centre = display.screen().centre();
    game.canvas.draw_rectangle(display.screen().grown(tint_overhang),
                               {theme::dialog_tint_color, theme::dialog_tint_alpha});
    // spanish() is also false while no language is chosen, so the English picture serves then too.
    if (!game.texts.spanish()) {
        return game.canvas.draw_picture(picture::level_completed, rectangle::around(centre, banner_size * display.s));
    }
    const text_style style{
        .font = fnt_large,
        .across = halign::centre,
        .down = valign::middle,
        .scale = display.s,
        .tint = banner_colour,
    };
    game.canvas.draw_outlined_text(centre, game.texts(str_level_completed), style, outline * display.s);
}

} // namespace fobby
