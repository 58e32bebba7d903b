/*
 * Implements the host's window, audio, file, renderer and Android interfaces in memory, with no
 * device behind them. The window and Android parts mostly answer from plain members that their
 * setters overwrite, so an answer holds until a script or the game changes it. Audio instead keeps
 * its voices private, and time passes for them through `advance`. The file store is a map from
 * name to bytes, with switches for failure, and the renderer records the calls it gets. The
 * Android part also reads the input devices it was built with, so key, button and mouse answers
 * follow those.
 */
#pragma once

#include "host/host.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// The parts of the scripted host. What a real machine would decide is a public field here, for a script to set, and
// what the game asked for is a public field too, for a test to read.

namespace fobby {

// The fields are independent of each other. `set_fullscreen` takes effect at once but leaves
// `pixels` alone, so a script that wants a resize along with it must assign that too. At the start
// `fullscreen` is true while the window is 1280 wide on a display of 1920.
class scripted_window final : public window {
public:
    vec2 size() const override { return pixels; }
    double display_width() const override { return display_pixels; }
    double display_dpi() const override { return dpi; }
    bool is_fullscreen() const override { return fullscreen; }
    void set_fullscreen(bool on) override { fullscreen = on; }
    bool is_suspended() const override { return suspended; }
    bool is_minimised() const override { return minimised; }
    void show_system_cursor(bool shown) override { system_cursor = shown; }
    void set_mouse_look(bool on) override { mouse_look = on; }

    vec2 pixels{1280, 720};
    double display_pixels = 1920;
    double dpi = 96;
    bool fullscreen = true;
    bool suspended = false;
    bool minimised = false;
    bool system_cursor = true;
    bool mouse_look = false;
};

/// Makes no sound. An effect that is not looped lasts a quarter of a second.
class scripted_audio final : public audio_output {
public:
    struct playing_voice {
        std::string asset;
        playback how;
        bool paused = false;
        double seconds = 0;
    };

    void preload(std::string_view /*asset*/) override {}
    voice start(std::string_view asset, const playback& how) override;
    // Erasing an absent key does nothing, so a voice that has already gone may be stopped again.
    void stop(voice which) override { voices.erase(which); }
    void set_paused(voice which, bool paused) override;
    void set_gain(voice which, double gain) override;
    // Only presence in the map counts, so a paused voice still reads as playing.
    bool is_playing(voice which) const override { return voices.contains(which); }

    void advance(double seconds);
    int times_started(std::string_view asset) const;
    /// The oldest voice that plays the asset, if any does.
    const playing_voice* find(std::string_view asset) const;

private:
    std::map<voice, playing_voice> voices;
    // Kept apart from `voices`, so that `stop` erases the voice and leaves the count standing.
    std::map<std::string, int, std::less<>> starts;
    int last_voice = 0;
};

class memory_store final : public file_store {
public:
    // Looks at the map alone: a file still exists while `reads_fail` is set.
    bool exists(std::string_view name) const override { return files.contains(name); }
    file_content read(std::string_view name, std::size_t most_bytes) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool rename(std::string_view from, std::string_view to) override;
    bool remove(std::string_view name) override;
    // Only a string for show. `files` is keyed by the bare name, so "a.sav" is found under "a.sav"
    // and not under "/saves/a.sav".
    std::string path_of(std::string_view name) const override { return "/saves/" + std::string(name); }

    // `std::less<>` lets a `string_view` be looked up without building a string first.
    std::map<std::string, std::string, std::less<>> files;
    bool reads_fail = false;
    bool writes_fail = false;
};

/// Draws nothing, and measures text as if every character were half as wide as it is high.
class blind_renderer final : public renderer {
public:
    mesh upload(const mesh_data& data) override;
    texture load_texture(std::string_view asset, picture_use use) override;
    void begin_frame(const frame_setup& setup) override;
    void end_frame() override {}
    void return_freed_memory() override {}
    void set_viewport(const rectangle& /*port*/) override {}
    // Each call overwrites the last, so a frame that sets several views leaves only the final one
    // to read.
    void set_perspective(const perspective& view) override { last_view = view; }
    void set_flat(const rectangle& /*view*/) override {}
    void set_shader(shader program, const shader_params& params) override;
    // The count and the three lists grow together, so one index describes one call across them:
    // starting from empty, the second draw makes `meshes_drawn` 2 and fills index 1 of each list.
    void draw(const uploaded_mesh& shape, const transform& where, const mesh_style& style) override {
        ++meshes_drawn;
        // Keeps the address and not the mesh, so once the caller frees the mesh the pointer may be
        // compared but not followed.
        shapes_drawn.push_back(&shape);
        places_drawn.push_back(where.apply({}));
        styles_drawn.push_back(style);
    }
    // Leaves no trace: triangles drawn this way do not count in `meshes_drawn`.
    void draw_triangles(std::span<const vertex> /*corners*/, const uploaded_texture* /*picture*/) override {}
    void draw_text(std::string_view line, typeface face, vec2 baseline, colour tint, double alpha) override;
    double text_width(std::string_view line, typeface face) override;

    int meshes_alive = 0;
    std::multiset<std::string, std::less<>> pictures_alive; ///< by asset
    // Of the last frame drawn:
    frame_setup frame;
    int meshes_drawn = 0;
    std::vector<const uploaded_mesh*> shapes_drawn; ///< in the order asked for
    std::vector<vec3> places_drawn;                 ///< where each shape's origin went
    std::vector<mesh_style> styles_drawn;
    std::vector<std::string> lines_drawn;
    perspective last_view;
    shader last_shader = shader::shd_passthrough;
    shader_params last_params;
};

class scripted_android final : public android_extension {
public:
    explicit scripted_android(const input_devices& devices) : devices(devices) {}

    void android_set_language(int is_spanish) override { language = is_spanish; }
    bool android_touch_screen() const override { return touch_screen; }
    pointer_kind android_touch_or_mouse() const override { return last_pointer; }
    bool android_is_television() const override { return television; }
    bool android_default_to_60_fps() const override { return fast; }
    double android_screen_width() const override { return screen_width; }

    bool android_keyboard_connected() const override { return keyboard; }
    // A held key reads as -1, not 1, so a comparison with 1 would miss it.
    int android_key_one_status() const override { return devices.kbd_key_held(key::digit_1) ? -1 : 0; }
    bool android_gamepad_is_mapped(std::string_view /*description*/) const override { return knows_buttons; }
    bool android_gamepad_joysticks_are_mapped(std::string_view /*description*/) const override { return knows_sticks; }

    bool android_can_change_cursor() const override { return true; }
    void android_set_cursor(android_cursor kind) override { cursor = kind; }
    bool android_right_click_pressed() const override { return devices.right_button.pressed(); }
    bool android_pointer_lock_support() const override { return can_lock_pointer; }
    // Assigns the support flag itself, so a request without support leaves the pointer unlocked,
    // and even ends a lock that a script had set by hand.
    void android_pointer_lock() override { pointer_locked = can_lock_pointer; }
    void android_pointer_unlock() override { pointer_locked = false; }
    bool android_pointer_get_locked() const override { return pointer_locked; }
    // The sign is turned, so a mouse look of 5 reads as -5. It does not depend on
    // `pointer_locked`.
    double android_pointer_get_x() const override { return -devices.mouse_look(); }

    bool should_have_SAF() const override { return file_picker; }
    // The bytes are copied into the map, and a second export under the same name replaces the
    // first.
    void export_file(std::string_view content, std::string_view name, int /*is_spanish*/) override {
        exported[std::string(name)] = content;
    }
    // Reading does not use the outcome up; asking again gives the same string until a script
    // assigns another.
    std::string get_imported_string() const override { return picker_outcome; }

    bool touch_screen = true;
    pointer_kind last_pointer = pointer_kind::finger;
    bool television = false;
    bool fast = true;
    double screen_width = 1920;
    bool keyboard = false;
    bool knows_buttons = true;
    bool knows_sticks = true;
    bool can_lock_pointer = false;
    bool pointer_locked = false;
    bool file_picker = true;
    std::string picker_outcome = "canceled";

    // Stays -1 until the game sets a language, which tells no call at all from a call with 0.
    int language = -1;
    android_cursor cursor = android_cursor::pointer;
    std::map<std::string, std::string> exported;

private:
    // Not owned, so the devices must outlive this object. Being a reference, it also rules out
    // assigning one `scripted_android` to another.
    const input_devices& devices;
};

} // namespace fobby
