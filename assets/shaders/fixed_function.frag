// What a machine without shaders shows: linear fog and nothing else.

void main() {
    o_colour = fogged(surface_colour(), fog_depth());
}
