// Put in front of every shader: what the game says about the scene.

uniform mat4 u_params;

#define FOG_COLOUR u_params[0].rgb
#define FOG_START u_params[1].x
#define FOG_STEEPNESS u_params[1].y
#define DAYLIGHT u_params[1].z
#define NIGHT u_params[1].w
#define CAMERA u_params[2].xyz
#define MOONLIT u_params[0].w
#define SHADOWED u_params[2].w
#define PLAYER u_params[3].xyz
#define PLAYER_FLOOR u_params[3].w

const vec3 luminance = vec3(0.299, 0.587, 0.114);
const vec3 to_sun = vec3(0.42, 0.56, 0.71);

const vec3 under_leaves = vec3(0.83, 0.88, 0.93);
const vec3 in_the_open = vec3(1.06, 1.04, 0.98);

// How far into the fog a place lies: below 0 before it starts, above 1 past its end.
float fog_depth_at(vec3 world) {
    return (distance(world, CAMERA) - FOG_START) * FOG_STEEPNESS;
}

// A sine's shape between -1 and 1, for much less work.
vec3 wave(vec3 turns) {
    vec3 ramp = abs(fract(turns) * 4.0 - 2.0) - 1.0;
    return ramp * (1.5 - 0.5 * ramp * ramp);
}

// Soft patches of shade from the canopy, cast along the sun's rays. They break up the wide ground. The patches are
// far wider than the facets of a small shape, which may take them at its corners.
vec3 dapple(vec3 world) {
    vec2 at = world.xy - world.z * to_sun.xy / to_sun.z;
    vec3 broad = wave(at.x * vec3(0.0031, -0.0013, 0.0017) + at.y * vec3(0.0011, 0.0037, -0.0023));
    vec3 fine = wave(at.x * vec3(0.0083, -0.0059, 0.0029) + at.y * vec3(0.0031, 0.0071, 0.0107) + 0.22 * broad);
    return mix(under_leaves, in_the_open, smoothstep(-2.2, 1.4, dot(broad, vec3(0.55)) + dot(fine, vec3(0.6))));
}
