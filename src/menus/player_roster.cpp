/*
 * Draws who plays with which device, and which control to press to join or cancel. Each player has
 * a group of four lines, and one last prompt follows both groups. The devices are looked up at
 * every draw, so the roster follows changes without keeping any state but the rectangle measured
 * in the constructor. All drawing is placed by line number within that rectangle.
 */
#include "menus/player_roster.h"

#include "core/strings.h"
#include "core/theme.h"
#include "menus/layout.h"

namespace fobby {
namespace {

constexpr int lines_per_player = 4;
constexpr double line_spacing = text_style().line_spacing;
constexpr double heading_lift = 3; // above the top of its line

constexpr vec2 control_size{24, 24};
constexpr double control_middle = 20; // below the top of its line
// A prompt's text has to contain exactly this run of spaces for its picture to land in the gap.
constexpr std::string_view control_gap = "     ";

enum key_frame { q_key, e_key };
// Counts on from 2, so face_4 is frame 3.
enum pad_frame { face_3 = 2, face_4 };

std::string clean_controller_name(const pad_state& pad) {
    constexpr std::string_view any_xinput_pad = "Xbox 360 Controller (XInput STANDARD GAMEPAD)";
    std::string name = pad.identity().description;
    const std::size_t place = name.find(any_xinput_pad);
    // Swaps only the generic name for a short one; whatever else the description holds stays, less
    // the spaces at its ends.
    if (place != std::string::npos) name.replace(place, any_xinput_pad.size(), "XInput Gamepad");
    return trim_spaces(name);
}

} // namespace

/// The last line is the longest, and is centred.
player_roster::player_roster(fobby::game& game, double top) : game_object(game) {
    // Measured with the default style, in design units. The height is this line's own plus the 2 *
    // 4 = 8 lines above it.
    const vec2 last_line = game.canvas.text_size(game.texts(str_play_keyboard_only), {});
    lines = rectangle::at({layout::centre.x - last_line.x / 2, top},
                          last_line + vec2(0, 2 * lines_per_player * line_spacing));
}

void player_roster::draw(const viewport& /*view*/) const {
    draw_player(1, 0);
    draw_player(2, lines_per_player);
    draw_prompt(2 * lines_per_player, str_play_keyboard_only, {picture::spr_keyboard, e_key});
}

void player_roster::draw_player(int number, int first_line) const {
    const device_code device = game.party.device_of(number);
    const control on_pad{game.input_state.gp_sprite, number == 1 ? face_3 : face_4};
    const control on_keyboard{picture::spr_keyboard, q_key};
    const phrase& heading = device == no_device ? str_player_not_ready : str_player_ready;
    draw_line(first_line, game.texts(heading, number), fnt_medium_bold, heading_lift);
    if (device == no_device) {
        draw_prompt(first_line + 1, str_play_with_gp, on_pad);
        // Only player 1 is offered the keyboard here.
        if (number == 1) draw_prompt(first_line + 2, str_play_with_kb, on_keyboard);
        return;
    }
    // With no_device handled above, whatever is not the whole keyboard is the code of a pad, and
    // only then is a pad asked for its name.
    const bool has_pad = device != whole_keyboard;
    const std::string name = has_pad ? clean_controller_name(game.host.devices.pad(device)) : game.texts(str_keyboard);
    draw_line(first_line + 1, game.texts(str_playing_with, name));
    draw_prompt(first_line + 2, str_play_cancel, has_pad ? on_pad : on_keyboard);
}

/// A prompt leaves a gap after its first word for the picture.
void player_roster::draw_prompt(int line, const phrase& prompt, control to_press) const {
    const std::string text = game.texts(prompt);
    // If the text has no gap, find returns npos, substr yields the whole text and the picture
    // comes after its end.
    const double gap_start = game.canvas.text_size(text.substr(0, text.find(control_gap)), {}).x;
    // With a first word 60 wide and a gap of 30, the picture is centred at 60 + 15 = 75.
    const vec2 middle{gap_start + game.canvas.text_size(control_gap, {}).x / 2, control_middle};
    const rectangle box = rectangle::around(start_of(line) + middle, control_size);
    draw_line(line, text);
    game.canvas.draw_picture(to_press.image, to_screen(game.display_metrics, box), {.frame = to_press.frame});
}

void player_roster::draw_line(int line, std::string_view text, const font& face, double lift) const {
    // A long controller name is fitted to the width of the last line.
    draw_fitted_text(game, game.display_metrics.from_canvas(start_of(line) - vec2(0, lift)), text, lines.width(),
                     {.font = face, .tint = theme::mn_title_color});
}

vec2 player_roster::start_of(int line) const {
    return lines.corner() + vec2(0, line * line_spacing);
}

} // namespace fobby
