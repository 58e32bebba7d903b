#include "host/sdl/offscreen_display.h"

#include "host/sdl/gl_renderer.h"
#include "host/sdl/gl_window.h"

#include <glm/common.hpp>

#include <cstdlib>
#include <filesystem>

namespace fobby {
namespace {

/// The window is only there to carry the context.
constexpr glm::ivec2 token_window_size{16, 16};

/// Once the driver is unloaded, a leak checker blames us for the memory that it never frees.
void keep_driver_loaded() {
    if (SDL_GL_LoadLibrary(nullptr) == 0) SDL_InitSubSystem(SDL_INIT_VIDEO);
}

/// A folder made for this process under the system's temporary one, which goes with all that is in it.
class temporary_folder {
public:
    explicit temporary_folder(bool wanted) {
        std::error_code failed;
        std::string name = (std::filesystem::temp_directory_path(failed) / "fobby-glade-XXXXXX").string();
        if (wanted && !failed && mkdtemp(name.data())) path = name;
    }
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;
    ~temporary_folder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path; // empty where none was wanted or none could be made
};

class gl_offscreen_display final : public offscreen_display {
public:
    gl_offscreen_display(std::unique_ptr<gl_window> window, const std::string& assets_folder, kept_shaders kept)
        : window(std::move(window)), cache(kept == kept_shaders::ready_made), drawer({assets_folder}, cache.path) {
        if (kept == kept_shaders::ready_made) drawer.keep_every_program();
    }

    fobby::renderer& renderer() override { return drawer; }

    void resize(vec2 size) override {
        frame.emplace(glm::max(glm::ivec2(size), 1), false);
        aim_renderer();
    }

    void set_smooth_edges(bool on) override {
        smooth_edges = on;
        aim_renderer();
    }

    bool has_graphics_card() const override { return !is_software_renderer(); }

    void finish() override { glFinish(); }
    int draw_count() const override { return drawer.draw_count(); }

    snapshot last_frame() const override {
        snapshot taken{frame->size};
        taken.pixels.resize(static_cast<std::size_t>(frame->size.x) * frame->size.y);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame->framebuffer);
        glReadPixels(0, 0, frame->size.x, frame->size.y, GL_RGBA, GL_UNSIGNED_BYTE, taken.pixels.data());
        return taken;
    }

    const std::string& failure() const { return drawer.failure(); }

private:
    void aim_renderer() { drawer.set_target({frame->framebuffer, frame->size, smooth_edges, 0}); }

    std::unique_ptr<gl_window> window;
    temporary_folder cache; // outlasts the renderer, which writes to it
    gl_renderer drawer;
    std::optional<render_buffer> frame;
    bool smooth_edges = false;
};

} // namespace

opened<offscreen_display> offscreen_display::open(vec2 size, const std::string& assets_folder, bool smooth_edges,
                                                  kept_shaders kept) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so it must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    opened<gl_window> window = gl_window::open(token_window_size, SDL_WINDOW_HIDDEN);
    if (!window) return {.failure = window.failure};
    keep_driver_loaded();

    auto display = std::make_unique<gl_offscreen_display>(std::move(window.value), assets_folder, kept);
    if (!display->failure().empty()) return {.failure = display->failure()};
    display->resize(size);
    display->set_smooth_edges(smooth_edges);
    return {std::move(display)};
}

} // namespace fobby
