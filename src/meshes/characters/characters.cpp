/*
 * Puts together two characters from a body, a cap, eyes and spots that other functions shape. Both
 * characters have the same geometry and differ only in the palette of the cap, while the three
 * frames of each differ in their eyes. Every public builder picks one palette and one eye state
 * and leaves the joining to one shared function.
 */
#include "meshes/characters/characters.h"

#include "meshes/characters/figure.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

// The edge and the worn edge are the same blue, so the worn corner of a spot is moved without a
// change of colour.
constexpr cap_palette purple_cap{.rim_foot = rgb(0x5223a9),
                                 .rim_top = rgb(0x662cd3),
                                 .dome = rgb(0x7b48d9),
                                 .crown = rgb(0x885adc),
                                 .spot_edge = rgb(0x2761ca),
                                 .worn_spot_edge = rgb(0x2761ca),
                                 .spot = rgb(0x4e80dc)};

// Here the worn edge has the colour of the spot's top, so on the one spot with a worn corner that
// colour reaches out to the edge.
constexpr cap_palette orange_cap{.rim_foot = rgb(0xb16f14),
                                 .rim_top = rgb(0xda8818),
                                 .dome = rgb(0xe99b32),
                                 .crown = rgb(0xedac53),
                                 .spot_edge = rgb(0xecca44),
                                 .worn_spot_edge = rgb(0xf1d874),
                                 .spot = rgb(0xf1d874)};

/// Open eyes are listed among the body and the cap, and blinking ones after them, so that every frame keeps the body
/// and cap in one order.
mesh_data character(const cap_palette& palette, eye_state eyes) {
    const body_pieces body = figure_body();
    const cap_pieces cap = figure_cap(palette);
    const bool is_open = eyes == eye_state::open;
    const mesh_data eye_block = figure_eyes(eyes);
    // The eyes go into one of two places and an empty mesh into the other, so they are joined
    // exactly once whatever their state.
    return joined({body.near_side, cap.early_sectors, is_open ? eye_block : mesh_data{}, cap.notches, body.rest,
                   cap.other_sectors, is_open ? mesh_data{} : eye_block, figure_spots(palette)});
}

} // namespace

mesh_data build_mod_fobby() {
    return character(purple_cap, eye_state::open);
}

mesh_data build_mod_fobby_blink_1() {
    return character(purple_cap, eye_state::half_closed);
}

mesh_data build_mod_fobby_blink_2() {
    return character(purple_cap, eye_state::closed);
}

mesh_data build_mod_fubbly() {
    return character(orange_cap, eye_state::open);
}

mesh_data build_mod_fubbly_blink_1() {
    return character(orange_cap, eye_state::half_closed);
}

mesh_data build_mod_fubbly_blink_2() {
    return character(orange_cap, eye_state::closed);
}

} // namespace fobby
