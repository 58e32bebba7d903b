// The thin haze of summer days, sunsets, rain and winter nights.

void main() {
    float depth = fog_depth();
    float haze = smoothstep(0.0, 1.0, depth);
    // On a sunny day only the far wood falls into shade, and by night the next peak must still show.
    o_colour = fogged(lit(surface_colour()), mix(haze, haze * depth, max(DAYLIGHT, NIGHT)));
}
