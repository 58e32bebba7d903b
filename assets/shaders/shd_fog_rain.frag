// The thin haze of summer days, sunsets, rain and winter nights.

// The haze itself starts too far off to set the mood, so the light takes its colour: gold at sunset, grey in the rain.
vec4 sky_light() {
    vec3 hue = FOG_COLOUR / max(max(FOG_COLOUR.r, FOG_COLOUR.g), max(FOG_COLOUR.b, 0.001));
    float share = 0.33 * SHADOWED * (1.0 - DAYLIGHT) * (1.0 - NIGHT);
    return vec4(mix(vec3(1.0), 0.55 * hue + 0.75 * FOG_COLOUR, share), 1.0);
}

void main() {
    float depth = fog_depth();
    float haze = smoothstep(0.0, 1.0, depth);
    // On a sunny day only the far wood falls into shade, and by night the next peak must still show.
    o_colour = fogged(lit(surface_colour()) * sky_light(), mix(haze, haze * depth, max(DAYLIGHT, NIGHT)));
}
