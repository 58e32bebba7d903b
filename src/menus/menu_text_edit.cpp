/*
 * Runs the text field in which a name is typed. Each frame the step reads the physical keyboard
 * and passes what it finds to key_pressed, which is also open to outside callers and is where the
 * length limit is applied. Each key gives a sound and a coloured outline that a timer clears, and
 * a physical key also flashes the on-screen button of the same caption. The constructor turns
 * editing_text on and room_end turns it off.
 */
#include "menus/menu_text_edit.h"

#include "core/capabilities.h"
#include "core/strings.h"
#include "host/utf8.h"
#include "menus/layout.h"
#include "menus/save_names.h"

#include <utility>

namespace fobby {
namespace {

// The width follows the length limit, at 24 units a character.
constexpr vec2 field_size{24 * longest_save_name, 24};
constexpr double outline_width = 3;
constexpr double text_lift = 7;
constexpr vec2 caret_offset{2, -10}; // from the end of the text

constexpr colour accepted = rgb(0xcccccc);
constexpr colour refused = rgb(0xff0000);
constexpr colour caret_colour = rgb(0x0000ff);

constexpr int flash_frames = 5;
constexpr double blinks_per_second = 1.5;

} // namespace

menu_text_edit::menu_text_edit(fobby::game& game, vec2 top, std::string text)
    : game_object(game), text(std::move(text)), top(top) {
    game.input_state.editing_text = true;
}

void menu_text_edit::key_pressed(const std::string& character, bool from_keyboard) {
    // An empty string means delete, which needs some text to work on. Typing needs room, counted
    // in characters rather than bytes, as one character may take several bytes in UTF-8.
    const bool possible = character.empty() ? !text.empty() : character_count(text) < longest_save_name;
    if (possible && character.empty()) remove_last_character(text);
    // After a deletion this appends an empty string, which changes nothing.
    if (possible) text += character;

    game.mixer.play(possible ? game.random.either(sound::snd_key_1, sound::snd_key_2) : sound::snd_key_fail);
    outline = possible ? accepted : refused;
    set_timer(end_flash, flash_frames);
    if (from_keyboard) flash_key(character);
}

void menu_text_edit::timer_fired(int /*timer*/) {
    outline.reset();
    stop_key_flash();
}

void menu_text_edit::step() {
    // A dialog stops the typing, but the caret goes on blinking.
    if (!game.frame_state.dialog_exists) read_keyboard();
    // At 60 frames a second the phase grows by 1.5 / 60 = 0.025 a frame, so it takes about 40
    // frames to reach 1 and start over. The lower bound of 1 avoids a division by zero when no
    // frame rate is known.
    blank = blank < 1 ? blank + blinks_per_second / std::max(game.host.frame_rate(), 1) : 0;
}

void menu_text_edit::draw(const viewport& /*view*/) const {
    const display_metrics& display = game.display_metrics;
    // On whole pixels, so that the outline shows as thick on every side.
    const rectangle field =
        display.on_pixels(to_screen(display, rectangle::at(top - vec2(field_size.x / 2, 0), field_size)));
    if (outline) game.canvas.draw_rectangle(field.grown(display.line_on_pixels(outline_width * display.s)), *outline);
    game.canvas.draw_rectangle(field, white);

    text_style style{.font = fnt_medium_bold, .across = halign::centre, .scale = display.s, .tint = black};
    game.canvas.draw_text(display.from_canvas(top - vec2(0, text_lift)), text, style);
    // The caret shows only in the second half of its phase.
    if (blank <= 0.5) return;
    // The text is centred on `top`, so it ends half its width to the right.
    const vec2 text_end = top + vec2(game.canvas.text_size(text, style).x / 2, 0);
    style.tint = caret_colour;
    game.canvas.draw_text(display.from_canvas(text_end + caret_offset), "|", style);
}

void menu_text_edit::read_keyboard() {
    if (const std::optional<char> typed = typed_character()) key_pressed({*typed}, true);
    // Handled after the typed character, so if both come in one frame the new character is the one
    // removed.
    if (game.host.devices.kbd_key_pressed(key::backspace)) key_pressed("", true);
    // A status of -1 means held; anything else ends the press and lets the next one type again.
    if (one_is_pressed && game.host.android().android_key_one_status() != -1) one_is_pressed = false;
}

/// At most one a frame.
std::optional<char> menu_text_edit::typed_character() {
    // The first match wins: with A and B pressed in the same frame, A is returned and B is
    // dropped.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (game.host.devices.kbd_key_pressed(key_after(key::a, letter - 'A'))) return letter;
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (digit_pressed(digit - '0')) return digit;
    }
    if (game.host.devices.kbd_key_pressed(key::space)) return ' ';
    return std::nullopt;
}

bool menu_text_edit::digit_pressed(int digit) {
    const input_devices& devices = game.host.devices;
    const bool on_keypad = devices.kbd_key_pressed(key_after(key::keypad_0, digit));
    if (digit != 1 || !is_android(game.host))
        return on_keypad || devices.kbd_key_pressed(key_after(key::digit_0, digit));
    // Only the extension can tell this key from the system's Back, and it knows no more than that it is held.
    // A "1" from the keypad counts as its press too, so that holding both types only one.
    const bool typed = on_keypad || (!one_is_pressed && game.host.android().android_key_one_status() == -1);
    // Remembers the press while the key stays down. In the first frame the status is -1 and a "1"
    // is typed; in the next it is still -1, but the flag is set and nothing is typed.
    one_is_pressed = one_is_pressed || typed;
    return typed;
}

void menu_text_edit::flash_key(const std::string& character) {
    // Only one button is remembered, so the previous one must stop blinking before another takes
    // its place.
    stop_key_flash();
    std::string caption = character;
    // The delete and space keys carry translated captions, so the character alone would not match
    // their buttons.
    if (character.empty()) caption = game.texts(str_delete);
    if (character == " ") caption = game.texts(str_space);
    for (button& each : game.room.all<button>()) {
        if (each.text != caption) continue;
        my_button = each;
        each.blink = true;
        return;
    }
}

void menu_text_edit::stop_key_flash() {
    if (my_button) my_button->blink = false;
    my_button.reset();
}

} // namespace fobby
