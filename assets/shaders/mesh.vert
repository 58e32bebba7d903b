// Every shape's vertices. Batched ones arrive already in the world, under an identity u_model and a white u_tint.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_uv;

uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform vec4 u_tint;

out vec3 v_world;
out vec4 v_colour;
out vec2 v_uv;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_colour = a_colour * u_tint;
    v_uv = a_uv;
    gl_Position = u_view_projection * world;
}
