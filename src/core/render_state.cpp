/*
 * Keeps the current fog, draw mode and blending as one settings value and sends it to the
 * renderer. Setters and scopes both end in adopt, which fills the shader parameters from that
 * value and chooses the shader; draws then read the blending from it. A scope restores the
 * settings found when it opened, so scopes have to end in reverse order, and a fog setter called
 * inside one is undone when it ends.
 */
#include "core/render_state.h"

#include "core/capabilities.h"

namespace fobby {

render_state::render_state(host& machine, const mesh_handles& meshes, const level_look& scene, const room_id& room)
    : machine(machine), meshes(meshes), scene(scene), room(room) {}

// Draw mode and blending carry over from the viewport before; the port is kept for go_flat to
// return to.
void render_state::begin_viewport(const viewport& view) {
    port = view.port;
    flat = true;
    cur_proj.reset();
    machine.renderer().set_viewport(port);
    set_fog_off();
}

void render_state::look_through(const perspective& view, double camera_direction) {
    flat = false;
    cur_proj = camera_pose{view.eye, camera_direction};
    // Only stored here; the renderer gets the new eye with the next adopt, from a fog, scope or
    // viewing-player call.
    params.camera = view.eye;
    machine.renderer().set_perspective(view);
}

void render_state::go_flat() {
    if (flat) return;
    flat = true;
    machine.renderer().set_flat(port);
    set_fog_off();
}

void render_state::set_viewing_player(vec3 feet, double floor) {
    params.player = feet;
    params.player_floor = floor;
    // Nothing in the settings changes, but adopting them again sends the new player position to
    // the shader.
    adopt(now);
}

void render_state::set_fog_preset(fog_preset preset) {
    // The shaders keep the fog that they were set up with; plain fog is simply switched to each one asked for.
    if (fog_shader_available(machine) && (!cur_proj || now.fog_set)) return;
    adopt({fog_for(preset), now.mode, now.alpha_allowed});
}

void render_state::set_fog_off() {
    adopt({std::nullopt, now.mode, now.alpha_allowed});
}

render_state::scope render_state::with_alpha() {
    return {*this, {now.fog_set, now.mode, true}};
}

render_state::scope render_state::with_draw_mode(draw_mode mode) {
    return {*this, {now.fog_set, mode, now.alpha_allowed}};
}

// Unlike set_fog_preset, this replaces a fog that is already on, with or without the shaders.
render_state::scope render_state::with_fog(fog_preset preset) {
    return {*this, {fog_for(preset), now.mode, now.alpha_allowed}};
}

render_state::scope render_state::with_night_fog(fog_preset preset) {
    if (scene.current() == look::summer_night) return with_fog(preset);
    return {*this, now};
}

render_state::scope render_state::without_fog() {
    return {*this, {std::nullopt, now.mode, now.alpha_allowed}};
}

void render_state::mesh_draw(mesh_id id, const transform& where, const draw_options& options) {
    mesh_draw(meshes[id], where, options);
}

void render_state::mesh_draw(const mesh& shape, const transform& where, const draw_options& options) {
    if (!shape) {
        // A mesh without a handle is counted and skipped, since the draw below dereferences it.
        ++unbuilt_draws;
        return;
    }
    const blending usual = now.alpha_allowed ? blending::alpha : blending::cut_out;
    machine.renderer().draw(*shape, where,
                            {
                                .blend = options.additive ? blending::additive : usual,
                                .two_sided = options.two_sided,
                                .depth_test = options.depth_test,
                                .depth_write = options.depth_write,
                                .tint = options.tint,
                                .alpha = options.alpha,
                                .surface = options.surface,
                            });
}

void render_state::adopt(const settings& wanted) {
    now = wanted;
    const fog shown = now.fog_set.value_or(fog());
    params.fog_colour = shown.tint;
    params.fog_start = shown.start;
    params.fog_end = shown.end;
    params.daylight = shown.daylight;
    params.mode = now.mode;
    machine.renderer().set_shader(chosen_shader(), params);
}

shader render_state::chosen_shader() const {
    if (!now.fog_set) return shader::shd_passthrough;
    if (!fog_shader_available(machine)) return shader::fixed_function;
    // Level 1-8 is a sunset room, so it gets shd_fog_rain even with level_fog set.
    return scene.level_fog && !is_sunset_room(room) ? shader::shd_fog : shader::shd_fog_rain;
}

fog render_state::fog_for(fog_preset preset) const {
    return fog_of(preset, room, fog_shader_available(machine));
}

} // namespace fobby
