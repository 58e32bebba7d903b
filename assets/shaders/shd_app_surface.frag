// The player's picture settings, laid over the finished frame. Brightness and contrast bend the middle tones and
// leave black and white alone, so that no setting can hide the level or the menu that undoes it.

// Each is in steps from neutral, -5 to 4.
#define BRIGHTNESS u_params[0].x
#define SATURATION u_params[0].y
#define CONTRAST u_params[0].z

void main() {
    vec4 frame = texelFetch(u_texture, ivec2(v_uv), 0);
    vec3 colour = frame.rgb;
    colour = mix(colour, colour * colour * (3.0 - 2.0 * colour), 0.1 * CONTRAST);
    colour += 0.16 * BRIGHTNESS * colour * (1.0 - colour) * (1.0 - 0.8 * colour); // spares the shades of snow
    colour = mix(vec3(dot(colour, luminance)), colour, 1.0 + 0.13 * SATURATION);
    o_colour = vec4(colour, frame.a);
}
