// Put in front of every fragment shader. What a draw does not need is compiled out (TEXTURED, ALPHA_TEST,
// PLAYER_SHADOW, LIT_BY_CORNER, and all but the fog's colour for PAST_FOG), because a software renderer pays for both
// sides of every branch.

in vec3 v_world;
in vec4 v_colour;
in vec2 v_uv;
flat in vec3 v_light;
#ifdef LIT_BY_CORNER
in float v_fog_depth;
#endif

uniform sampler2D u_texture;
uniform float u_cut_out;  // 1 when a pixel is either opaque or dropped
uniform float u_additive; // 1 when a pixel is light added to the picture

out vec4 o_colour;

const vec3 shadow_near = vec3(0.40, 0.42, 0.50);
const vec3 shadow_far = vec3(0.52, 0.54, 0.61);
const float shadow_radius_near = 7.0;
const float shadow_radius_far = 5.6;
const float shadow_far_height = 90.0;
const float shadow_headroom = 1.5; // grass lips and decals lie a little above the feet
const float floor_depth = 4.0;     // the floor comes this far below the top that the player stands on

vec4 surface_colour() {
    vec4 colour = v_colour;
#ifdef TEXTURED
    // Textures are stored premultiplied, so that filtering draws no dark fringe around a shape.
    vec4 texel = texture(u_texture, v_uv);
    colour *= vec4(texel.rgb / max(texel.a, 0.001), texel.a);
#endif
#ifdef ALPHA_TEST
    if (colour.a < mix(0.002, 0.5, u_cut_out)) discard;
    colour.a = max(colour.a, u_cut_out);
#endif
    return colour;
}

// The only cue for where a jump will land, so it shrinks and pales with height but never by much. Whatever lies out of
// its reach is drawn without it, where it would be exactly 1.
vec3 player_shadow() {
#ifndef PLAYER_SHADOW
    return vec3(1.0);
#else
    vec3 to_player = PLAYER - v_world;
    float height = clamp(to_player.z / shadow_far_height, 0.0, 1.0);
    float tightness = mix(pow(shadow_radius_near, -2.0), pow(shadow_radius_far, -2.0), height);
    float cover = 1.0 - smoothstep(0.35, 1.0, dot(to_player.xy, to_player.xy) * tightness);
    // A step's bob dips the feet below the top that they stand on, which stays in shadow all the same.
    float feet = max(PLAYER.z, PLAYER_FLOOR + floor_depth);
    float under_feet = step(PLAYER_FLOOR, v_world.z) * step(v_world.z, feet + shadow_headroom);
    return mix(vec3(1.0), mix(shadow_near, shadow_far, height), cover * under_feet);
#endif
}

vec4 lit(vec4 colour) {
#ifdef LIT_BY_CORNER
    vec3 shade = vec3(1.0); // the colour has it already
#else
    vec3 shade = dapple(v_world);
#endif
    return vec4(colour.rgb * v_light * mix(vec3(1.0), shade * player_shadow(), SHADOWED), colour.a);
}

// 0 where the fog starts, 1 where it ends.
float fog_depth() {
#if defined(PAST_FOG)
    return 1.0;
#elif defined(LIT_BY_CORNER)
    return clamp(v_fog_depth, 0.0, 1.0);
#else
    return clamp(fog_depth_at(v_world), 0.0, 1.0);
#endif
}

vec4 fogged(vec4 colour, float amount) {
    return vec4(mix(colour.rgb, FOG_COLOUR * (1.0 - u_additive), amount), colour.a);
}
