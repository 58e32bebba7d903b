// The close, thick fog of summer nights and winter days.

void main() {
    float depth = fog_depth();
    // The dark starts just behind the player, so it holds back until late: the next jump must stay in sight.
    float darkness = mix(smoothstep(0.0, 1.0, depth * depth * depth), depth, 0.35);
    float mist = depth * (0.5 + 0.5 * depth);
    o_colour = fogged(lit(surface_colour()), mix(mist, darkness, NIGHT));
}
