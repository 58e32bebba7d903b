#include "meshes/characters/characters.h"

#include "meshes/characters/figure.h"
#include "meshes/shapes.h"

namespace fobby {

namespace {

constexpr cap_palette purple_cap{.rim_foot = rgb(0x5223a9),
                                 .rim_top = rgb(0x662cd3),
                                 .dome = rgb(0x7b48d9),
                                 .crown = rgb(0x885adc),
                                 .spot_edge = rgb(0x2761ca),
                                 .worn_spot_edge = rgb(0x2761ca),
                                 .spot = rgb(0x4e80dc)};

constexpr cap_palette orange_cap{.rim_foot = rgb(0xb16f14),
                                 .rim_top = rgb(0xda8818),
                                 .dome = rgb(0xe99b32),
                                 .crown = rgb(0xedac53),
                                 .spot_edge = rgb(0xecca44),
                                 .worn_spot_edge = rgb(0xf1d874),
                                 .spot = rgb(0xf1d874)};

mesh_data character(const cap_palette& palette, eye_state eyes) {
    return joined({figure_body(), figure_cap(palette), figure_eyes(eyes), figure_spots(palette)});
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
