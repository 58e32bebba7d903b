#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fobby {

/// Every stored picture. The game stretches a picture into a box of its own choosing, so only the shape matters.
enum class picture {
    none = -1,

    // The ground textures, 256 x 256 and seamless.
    grass = 1,
    snow = 2,

    // Large pictures. Each is baked larger than its design size, given here, so place it by the design size.
    credits = 0,           ///< 240 x 360
    maker_logo = 3,        ///< square
    title = 4,             ///< 720 x 300
    menu_background = 125, ///< square; a 16:9 screen shows its middle
    level_completed = 134, ///< 512 x 99.5

    // Square icons for buttons and titles.
    back = 6,
    ambience_volume = 7,
    quit = 8,
    delete_save = 9,
    stats = 10,
    level_select = 11,
    main_menu = 12,
    about = 13,
    save_file = 14,
    settings = 15,
    fullscreen = 17,
    max_frame_rate = 18,
    display_frame_rate = 19,
    field_of_view = 20,
    start = 21,
    effects_volume = 22,
    new_save = 23,
    export_save = 24,
    import_save = 25,
    rename_save = 26,
    customize_touch = 27,
    save_changes = 28,
    cancel = 29,
    reset_defaults = 30,
    multiplayer = 31,
    model_viewer = 32,
    bonus_world = 66,
    display = 112,
    audio = 113,
    game_settings = 114,
    controls = 115,
    contrast = 116,
    saturation = 117,
    brightness = 118,
    view_controls = 119,
    mouse_camera = 120,
    invert_camera = 121,
    manual_camera = 122,
    auto_camera = 123,
    language = 124,

    // Square marks on level and model tiles.
    present_marker = 33,
    badge_least_jumps = 75,
    badge_time = 76,
    badge_finished = 77,
    badge_hidden_model = 78,
    not_found = 79,

    // Drawn over the game.
    pointer = 126,          ///< 100 x 101, pointing at its top left corner
    hint_walk = 127,        ///< 192 x 192
    hint_turn_camera = 128, ///< 192 x 52.5
    window_icon = 140,      ///< square

    // Square pictures with several frames. A pad's frames are its face buttons 1 to 4: south, east, west, north.
    spr_input = 135,    ///< pause, jump, glide, then jump and glide in Spanish
    spr_keyboard = 136, ///< Q, E
    pad_generic = 137,
    pad_playstation = 138,
    pad_xbox = 139,

    // Rendered by the game: the view at each field of view, 4:3.
    fov_medium = 129,
    fov_high = 130,
    fov_highest = 131,
    fov_low = 132,
    fov_lowest = 133,

    // Rendered by the game: the hidden models' icons, square.
    model_fobby = 80,
    model_fubbly = 81,
    model_big_rock = 82,
    model_big_leaf_plant = 83,
    model_black_branch = 84,
    model_blue_berry = 85,
    model_blue_flower = 86,
    model_bush = 87,
    model_butterfly = 88,
    model_crumbling_rock = 89,
    model_crystal = 90,
    model_daisy = 91,
    model_fire_fly = 92,
    model_grass_wall = 93,
    model_ice = 94,
    model_leaf_floating = 95,
    model_moving_platform = 96,
    model_mushroom = 97,
    model_orb = 98,
    model_pine_tree_snow = 99,
    model_grass_platform = 100,
    model_pushable_block = 101,
    model_red_flower = 102,
    model_rock = 103,
    model_snow_wall = 104,
    model_snow_platform = 105,
    model_big_tree = 106,
    model_tall_grass = 107,
    model_teleporter = 108,
    model_tree_branch = 109,
    model_fallen_leaf = 110,
    model_stick = 111,

    // Rendered by the game: a square view of each level.
    level_1_1 = 34,
    level_1_2 = 35,
    level_1_3 = 36,
    level_1_4 = 37,
    level_1_5 = 38,
    level_1_6 = 39,
    level_1_7 = 40,
    level_1_8 = 41,
    level_2_1 = 42,
    level_2_2 = 43,
    level_2_3 = 44,
    level_2_4 = 45,
    level_2_5 = 46,
    level_2_6 = 47,
    level_2_7 = 48,
    level_2_8 = 49,
    level_3_1 = 50,
    level_3_2 = 51,
    level_3_3 = 52,
    level_3_4 = 53,
    level_3_5 = 54,
    level_3_6 = 55,
    level_3_7 = 56,
    level_3_8 = 57,
    level_4_1 = 58,
    level_4_2 = 59,
    level_4_3 = 60,
    level_4_4 = 61,
    level_4_5 = 62,
    level_4_6 = 63,
    level_4_7 = 64,
    level_4_8 = 65,
    level_b_1 = 67,
    level_b_2 = 68,
    level_b_3 = 69,
    level_b_4 = 70,
    level_b_5 = 71,
    level_b_6 = 72,
    level_b_7 = 73,
    level_b_8 = 74,
};

struct picture_file {
    std::string_view name; ///< below the pictures folder, without frame number or extension
    picture id = picture::none;
    int frames = 1;
};

std::span<const picture_file> picture_files();

/// Where a picture lies among the assets; empty for an unknown picture or frame.
std::string picture_path(picture id, int frame = 0);

/// The picture of the level with this index, 0 to 39.
constexpr picture level_picture(int level_index) {
    const int number = static_cast<int>(picture::level_1_1) + level_index;
    // The bonus world's own icon is numbered between the regular levels and the bonus ones.
    return static_cast<picture>(number < static_cast<int>(picture::bonus_world) ? number : number + 1);
}

} // namespace fobby
