/*
 * Joins the window, renderer, sound, input and save folder into one host and drives them frame by
 * frame. Each frame waits for the pacer, empties SDL's event queue into the window, pointers, pads
 * and keys, and then brings the music, the drawing target and the pacing up to date. Input ends up
 * in the devices that the pointers, pads and keys all report to. The window is opened before the
 * host is built, because the renderer needs its GL context.
 */
#include "host/sdl/sdl_host.h"

#include "host/sdl/folder_store.h"
#include "host/sdl/frame_pacer.h"
#include "host/sdl/gl_renderer.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/sdl_pads.h"
#include "host/sdl/sdl_pointers.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace fobby {
namespace {

constexpr std::string_view window_icon = "pictures/window_icon.png";

/// Where no folder can be made the game still runs: it finds no saves, and says so when it cannot write one.
std::string save_folder() {
    const std::filesystem::path folder = desktop_folder("XDG_DATA_HOME", ".local/share");
    if (folder.empty()) return "/nonexistent";
    std::error_code failed;
    // The parents get the usual permissions, but mkdir makes the last folder, so that it is its
    // owner's alone from the moment it exists. On later runs it is there already, which EEXIST
    // lets through, and its permissions stay as they were.
    std::filesystem::create_directories(folder.parent_path(), failed);
    constexpr mode_t owner_only = 0700;
    if (failed || (mkdir(folder.c_str(), owner_only) != 0 && errno != EEXIST)) return "/nonexistent";
    return folder.string();
}

/// Linked shaders go where the desktop keeps what can be made again.
std::filesystem::path program_folder() {
    return desktop_folder("XDG_CACHE_HOME", ".cache");
}

class sdl_host final : public host {
public:
    sdl_host(asset_folder folder, std::unique_ptr<gl_window> opened_window)
        : assets(std::move(folder)), screen(std::move(opened_window)) {
        // The callback holds this object's address, so the host must not be moved once built;
        // open_sdl_host keeps it in a unique_ptr.
        drawer.present = [this] { screen.show_frame(); };
        if (!screen.set_icon(assets.path_of(window_icon))) fail(assets.complaint_about(window_icon));
        // Run once here so that the first frame has a target and a pace, and so that a failure met
        // while building the parts is known before open_sdl_host asks is_running.
        follow_machine();
    }

    void begin_frame() override {
        pacer.wait_for_next_frame();
        // The queue is emptied before the devices begin their frame, so that what came in during
        // the wait counts for this one.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) notice(event);
        devices.begin_frame();
        speaker.move_music_on();
        follow_machine();
    }

    void set_frame_cap(int frames_per_second) override { pacer.set_cap(frames_per_second); }
    double frame_time() const override { return pacer.frame_time(); }
    int frame_rate() const override { return pacer.frame_rate(); }
    std::uint64_t random_seed() const override { return seed; }

    // The types are qualified because inside this class the plain names window and renderer mean
    // these methods.
    fobby::window& window() override { return screen; }
    fobby::renderer& renderer() override { return drawer; }
    audio_output& audio() override { return speaker; }
    file_store& saves() override { return store; }
    android_extension& android() override { return absent; }
    std::optional<std::string> read_asset(std::string_view asset) const override { return assets.read(asset); }

private:
    void notice(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: quit(); break;
        case SDL_WINDOWEVENT:
            notice_window(event.window);
            pointers.notice(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: notice_key(event.key); break;
        // Both get every other event, and each passes over the kinds that it does not handle.
        default: pointers.notice(event); pads.notice(event);
        }
    }

    void notice_window(const SDL_WindowEvent& event) {
        screen.notice(event);
        // A key or button let go while another window has the focus may never be reported here,
        // and would otherwise stay held.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) devices.release_all();
    }

    void notice_key(const SDL_KeyboardEvent& event) {
        const std::optional<key> which = key_at(event.keysym.scancode);
        // A key held down sends more SDL_KEYDOWN events with repeat above 0, and only the first of
        // them is a press.
        if (which && event.repeat == 0) devices.report_key(*which, event.state == SDL_PRESSED);
    }

    /// The window may have changed size or display, and a part may have met an asset that it cannot use.
    void follow_machine() {
        screen.follow_window_manager();
        drawer.set_target({.size = screen.size(), .smooth_edges = has_graphics_card});
        // Puts back the rate that a refusal below set to 0 in the frame before, so the interval is
        // worked out afresh. That stays cheap, because set_swap_interval remembers its answer for
        // an unchanged number and does not ask the driver again.
        pacer.set_display_rate(screen.display_rate());
        // Where the driver cannot show a frame for as many refreshes as the cap asks, the deadline paces alone.
        if (!screen.set_swap_interval(pacer.swap_interval())) pacer.set_display_rate(0);
        if (!drawer.failure().empty()) fail(drawer.failure());
        if (!speaker.failure().empty()) fail(speaker.failure());
    }

    // The order matters, as members are built from the top down and destroyed from the bottom up:
    // the renderer and the sound read from assets, the GL parts need the window's context both to
    // start and to clean up, and the pointers refer to screen.
    asset_folder assets;
    sdl_window screen;
    bool has_graphics_card = !is_software_renderer();
    gl_renderer drawer{assets, program_folder()};
    sdl_audio speaker{assets};
    sdl_pointers pointers{devices, screen};
    sdl_pads pads{devices};
    folder_store store{save_folder()};
    android_extension absent;
    frame_pacer pacer;
    std::uint64_t seed = std::chrono::system_clock::now().time_since_epoch().count();
};

} // namespace

opened<host> open_sdl_host(const asset_folder& assets) {
    opened<gl_window> window = sdl_window::open_first_window();
    if (!window) return {.failure = window.failure};

    // The button under the thumb jumps, whatever letter is printed on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    auto machine = std::make_unique<sdl_host>(assets, std::move(window.value));
    // A constructor cannot return a failure, so the parts' complaints are picked up here, and
    // returning lets go of the machine and its window.
    if (!machine->is_running()) return {.failure = machine->failure()};
    return {std::move(machine)};
}

void tell_failure(const std::string& reason) {
    std::fprintf(stderr, "fobby-glade: %s\n", reason.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, game_title, reason.c_str(), nullptr);
}

} // namespace fobby
