#pragma once

/// The drawing order of a room, deepest first. What is opaque goes from near to far, so that little is shaded only
/// to be covered. Whatever is half transparent comes after what may lie behind it.
namespace fobby::draw_depth {

enum : int {
    sky = 400,
    camera = 300,
    menu = 100,
    opaque = 0, // where every instance starts
    dirt = -2,
    walls = -3,
    tree_walls = -4,
    floor = -5,
    decals = -20,
    players = -22,     // their shadows may fall on a decal
    orbs = -25,        // so may theirs
    teleporters = -28, // before the crystals and the ice, which would hide one behind them
    glimmers = -30,    // crystals, fire flies and the hidden model
    ice = -40,
    orb_shadows = -50,
    weather = -70,
    faded_flowers = -80,
    hud = -1000,
    over_touch_controls = -1001,
    dialog = -2000,
    dialog_buttons = -3000,
};

} // namespace fobby::draw_depth
