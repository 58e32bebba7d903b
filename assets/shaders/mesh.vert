// Every shape's vertices. Batched ones arrive already in the world, under an identity u_model and a white u_tint.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;

uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform vec4 u_tint;

out vec3 v_world;
out vec4 v_colour;
out vec2 v_uv;
flat out vec3 v_light;
#ifdef LIT_BY_CORNER
out float v_fog_depth;
#endif

const vec3 moonlight = vec3(0.72, 0.80, 0.98);
const vec3 slate = vec3(1.0, 0.94, 1.32);
const vec2 frozen_earth_hue = vec2(0.85, 0.52); // green and blue, as shares of red
const vec3 facing_away = vec3(0.74, 0.77, 0.86);
const vec3 facing_sun = vec3(1.07, 1.06, 1.02);

// The normal of the side that the camera sees. Cofactors, unlike an inverse, survive a shape being pressed flat.
vec3 seen_normal(vec3 world) {
    mat3 m = mat3(u_model);
    vec3 normal = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * a_normal);
    return faceforward(normal, world - CAMERA, normal);
}

// How a facet lies to the sun is what tells one side of a block from the next.
vec3 facet_light(vec3 world) {
    vec3 sunlight = mix(facing_away, facing_sun, 0.5 + 0.5 * dot(seen_normal(world), to_sun));
    return mix(vec3(1.0), sunlight, SHADOWED) * mix(vec3(1.0), moonlight, MOONLIT);
}

// Under blue light the frozen earth of the cliffs would turn to mud, so on a winter night it leans to slate instead.
vec4 cooled(vec4 colour) {
    float is_earth = step(distance(colour.gb / max(colour.r, 0.001), frozen_earth_hue), 0.05);
    float is_winter_night = MOONLIT * step(0.1, FOG_COLOUR.b);
    return vec4(mix(colour.rgb, dot(colour.rgb, luminance) * slate, 0.55 * is_earth * is_winter_night), colour.a);
}

// A thin haze starts too far off to set the mood, so the light takes its colour: gold at sunset, grey in the rain. It is
// the same everywhere, so it goes with the facet's own light (THIN_HAZE) and costs the pixels nothing.
vec3 sky_light() {
    vec3 hue = FOG_COLOUR / max(max(FOG_COLOUR.r, FOG_COLOUR.g), max(FOG_COLOUR.b, 0.001));
    float share = 0.33 * SHADOWED * (1.0 - DAYLIGHT) * (1.0 - NIGHT);
    return mix(vec3(1.0), 0.55 * hue + 0.75 * FOG_COLOUR, share);
}

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_colour = cooled(a_colour * u_tint);
    v_uv = a_uv;
    v_light = facet_light(world.xyz);
#ifdef THIN_HAZE
    v_light *= sky_light();
#endif
#ifdef LIT_BY_CORNER
    // A small facet out of the player's shadow needs no place in the world at each pixel.
    v_colour.rgb *= mix(vec3(1.0), dapple(v_world), SHADOWED);
    v_fog_depth = fog_depth_at(v_world);
#endif
    gl_Position = u_view_projection * world;
}
