#pragma once

#include "host/mesh_data.h"
#include "host/rectangle.h"
#include "host/transform.h"

#include <memory>
#include <span>
#include <string_view>

namespace fobby {

/// A shape that a renderer holds ready for drawing, for as long as this lives.
class uploaded_mesh {
public:
    virtual ~uploaded_mesh() = default;
};

using mesh = std::unique_ptr<uploaded_mesh>;

/// A picture that a renderer holds ready for drawing, for as long as this lives.
class uploaded_texture {
public:
    virtual ~uploaded_texture() = default;
    virtual vec2 size() const = 0;
};

using texture = std::unique_ptr<uploaded_texture>;

/// Brightness, saturation and contrast that change nothing.
inline constexpr int neutral_picture_code = 555;

struct frame_setup {
    vec2 screen{};        // the game screen: the units of viewports and of flat drawing
    bool surface = false; // drawn off screen first, then copied to the window
    /// Brightness x 100 + saturation x 10 + contrast. It reaches every pixel exactly once.
    int picture_code = neutral_picture_code;
    colour background = black;
};

struct perspective {
    vec3 eye{};
    vec3 target{};
    double view_angle = 45; // vertical, in degrees
    double aspect = 1;
    double near_plane = 7;
    double far_plane = 1000;
};

enum class shader {
    shd_passthrough, // no fog
    shd_fog,         // the close, thick fog of summer nights and winter days
    shd_fog_rain,    // the thin haze of every other look
    fixed_function,  // plain linear fog and nothing else, for a machine without shaders
};

enum class draw_mode {
    own_light = 0, // neither shadowed nor dimmed: the viewer's own character, teleporters by night
    normal = 1,
    glitter = 2,
};

/// What the fog shaders are given, as their one parameter "u_params".
struct shader_params {
    colour fog_colour = black;
    double fog_start = 0;
    double fog_end = 1;
    bool daylight = false; // the fog is the shade of a sunny wood, however dark its colour
    vec3 camera{};
    draw_mode mode = draw_mode::normal;
    vec3 player{};           // the viewing player, whose soft shadow the shader lays on what is under them
    double player_floor = 0; // the shadow reaches down to here
};

enum class blending {
    cut_out, // a pixel is opaque, or dropped when its alpha is below a half
    alpha,   // only wholly transparent pixels are dropped
    additive,
};

struct mesh_style {
    blending blend = blending::cut_out;
    bool two_sided = false;
    bool depth_test = true;
    bool depth_write = true;
    colour tint = white; // tint and alpha multiply the vertices' own
    double alpha = 1;
    const uploaded_texture* surface = nullptr; // repeats, and is mipmapped
};

/// How a picture is drawn, so that a renderer may hold it in the form that suits.
enum class picture_use {
    flat,   // on the game screen
    ground, // repeated over a level's ground in every frame, where sampling it must be quick
};

struct typeface {
    bool bold = false;
    double size = 0; // of the em square
};

/// Draws in the order it is asked to, however it batches.
class renderer {
public:
    virtual ~renderer() = default;

    virtual mesh upload(const mesh_data& data) = 0;
    /// Empty when the asset is missing or unreadable. Either use may be drawn either way.
    virtual texture load_texture(std::string_view asset, picture_use use) = 0;

    virtual void begin_frame(const frame_setup& setup) = 0;
    virtual void end_frame() = 0;
    /// Hands what the last room freed back to the system, with what the renderer kept for it alone: anything that the
    /// frame just drawn did not use. Too dear for every frame, and right after a room's first.
    virtual void return_freed_memory() = 0;

    /// Confines drawing to a part of the game screen, clears its depth, and starts flat over that same part.
    virtual void set_viewport(const rectangle& port) = 0;
    virtual void set_perspective(const perspective& view) = 0;
    /// Shows `view` in the viewport with y downward and +z toward the viewer, for z within 16000 either way.
    virtual void set_flat(const rectangle& view) = 0;
    virtual void set_shader(shader program, const shader_params& params) = 0;

    virtual void draw(const uploaded_mesh& shape, const transform& where, const mesh_style& style) = 0;

    // These two are for a flat view. They blend, and know no fog, depth or culling.
    virtual void draw_triangles(std::span<const vertex> corners, const uploaded_texture* picture) = 0;
    /// One line of UTF-8 from the left end of its baseline.
    virtual void draw_text(std::string_view line, typeface face, vec2 baseline, colour tint, double alpha) = 0;

    /// Grows in exact proportion to the size of the face.
    virtual double text_width(std::string_view line, typeface face) = 0;
};

} // namespace fobby
