// No fog: the sky, the menus and all that is drawn flat.

void main() {
    o_colour = surface_colour();
}
