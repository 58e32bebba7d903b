#pragma once

#include "host/renderer.h"
#include "host/sdl/opened.h"
#include "host/sdl/snapshot.h"

namespace fobby {

enum class kept_shaders {
    none, // each is linked as it is first drawn with, and pictures are coded as they load
    /// Linked shaders and coded pictures are kept in a folder of the display's own, which goes with it, and every
    /// shader is linked into it before the first frame: as a later start of the game finds them.
    ready_made,
};

/// The real renderer with no display, for tools and tests. A thread has one at a time, and it must outlive the
/// meshes and textures made with it.
class offscreen_display {
public:
    static opened<offscreen_display> open(vec2 size, const std::string& assets_folder, bool smooth_edges,
                                          kept_shaders kept = kept_shaders::none);
    virtual ~offscreen_display() = default;

    virtual fobby::renderer& renderer() = 0;
    /// These two hold from the next frame on.
    virtual void resize(vec2 size) = 0;
    virtual void set_smooth_edges(bool on) = 0;

    virtual bool has_graphics_card() const = 0;

    /// Waits until the last frame is really drawn.
    virtual void finish() = 0;
    /// How many times the last frame asked OpenGL to draw.
    virtual int draw_count() const = 0;
    virtual snapshot last_frame() const = 0;
    bool save_png(const std::string& path, const png_options& options = {}) const {
        return last_frame().save_png(path, options);
    }
};

} // namespace fobby
