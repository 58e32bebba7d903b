#pragma once

#include "core/fog.h"
#include "core/mesh_layer.h"
#include "host/host.h"
#include "runtime/instance.h"

#include <optional>

namespace fobby {

/// The camera whose view is being drawn.
struct camera_pose {
    vec3 eye{};
    double camera_direction = 0;
};

struct draw_options {
    bool two_sided = false;
    bool additive = false;
    bool depth_test = true;
    bool depth_write = true;
    colour tint = white;
    double alpha = 1;
    const uploaded_texture* surface = nullptr;
};

/// How meshes are being drawn just now: the view, the fog and the blending. A drawer that needs something else for a
/// while asks for it with a `with_` scope, which puts back what it found.
class render_state {
    struct settings {
        std::optional<fog> fog_set;
        draw_mode mode = draw_mode::normal;
        bool alpha_allowed = false;
    };

public:
    class [[nodiscard]] scope {
    public:
        scope(const scope&) = delete;
        scope& operator=(const scope&) = delete;
        ~scope() { owner.adopt(before); }

    private:
        friend class render_state;
        scope(render_state& owner, const settings& wanted) : owner(owner), before(owner.now) { owner.adopt(wanted); }

        render_state& owner;
        settings before;
    };

    render_state(host& machine, const mesh_handles& meshes, const level_look& scene, const room_id& room);

    /// Starts flat, without a camera or fog.
    void begin_viewport(const viewport& view);
    void look_through(const perspective& view, double camera_direction);
    /// Back to this viewport's part of the screen layer, with the fog off.
    void go_flat();
    /// Whose shadow the shaders lay on the ground.
    void set_viewing_player(vec3 feet, double floor);

    /// With the shaders, a preset takes effect only from the off state, and only under a camera.
    void set_fog_preset(fog_preset preset);
    void set_fog_off();
    /// Switches on the fog of the level's look.
    void fog_setup() { set_fog_preset(preset_of(scene)); }

    /// Blends. Outside this scope meshes are cut out: a pixel is either opaque or not drawn.
    scope with_alpha();
    scope with_draw_mode(draw_mode mode);
    scope with_fog(fog_preset preset);
    /// Changes nothing but in the summer-night look, whose black fog would swallow what is half transparent.
    scope with_night_fog(fog_preset preset = fog_preset::summer_night_translucent);
    scope without_fog();

    void mesh_draw(mesh_id id, const transform& where, const draw_options& options = {});
    void mesh_draw(const mesh& shape, const transform& where, const draw_options& options = {});

    std::optional<camera_pose> cur_proj;
    double view_range = 0;     // half the horizontal view angle and a margin, in degrees
    colour background = black; // what a frame is cleared to; black again in every new room
    int unbuilt_draws = 0;     // a room that draws a mesh which it did not build is at fault

private:
    void adopt(const settings& wanted);
    shader chosen_shader() const;
    fog fog_for(fog_preset preset) const;

    host& machine;
    const mesh_handles& meshes;
    const level_look& scene;
    const room_id& room;

    rectangle port;
    bool flat = true;
    settings now;
    shader_params params;
};

} // namespace fobby
