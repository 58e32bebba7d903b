/*
 * Holds the fixed settings of the levels as one constant table, read by index. A row is filled by
 * position: music, own look, rain, floor, model and camera, so the columns must keep the order of
 * the members of level_entry. Empty braces in the look column mean that the level sets none, and
 * in the camera column they take the defaults, so level 12 is seen from 100, 100, 200 at 315. A
 * row with the model none makes check_hidden_model refuse a hidden_model in that level's file.
 */
#include "worlds/level_catalogue.h"

namespace fobby {
namespace {

using enum sound;
using enum look;
using enum floor_kind;
using enum model_id;

// Names for the bare booleans in the third column. The enumerators brought in above share this
// scope, so one that was called rain or dry would clash, as would one name found in two of those
// enums.
constexpr bool rain = true;
constexpr bool dry = false;

// clang-format off
constexpr std::array<level_entry, level_count> levels{{
    {snd_music_1_1,    {},           dry,  grass, daisy,           {715, 627, 150, 136}},       // 1
    {snd_music_1_2,    {},           dry,  grass, none,            {813, 187, 150, 217}},       // 2
    {snd_music_1_1,    {},           dry,  grass, fobby,           {1038, 269, 260, -150}},     // 3
    {snd_music_1_2,    {},           dry,  grass, none,            {1827, 256, 165, 203}},      // 4
    {snd_music_1_rain, {},           rain, grass, fire_fly,        {281, 1385, 175, 28}},       // 5
    {snd_music_1_2,    {},           dry,  grass, butterfly,       {514, 266, 145, 290}},       // 6
    {snd_music_1_rain, {},           rain, grass, big_rock,        {1147, 935, 150, 154}},      // 7
    {snd_music_1_2,    {},           dry,  grass, tall_grass,      {109, 708, 230, 0}},         // 8

    {snd_music_2_2,    winter_day,   dry,  snow,  mushroom,        {945, 799, 260, 115}},       // 9
    {snd_music_2_1,    {},           dry,  snow,  none,            {1508, 638, 135, 147}},      // 10
    {snd_music_2_2,    {},           dry,  snow,  pine_tree_snow,  {75, -27, 295, 315}},        // 11
    {snd_music_2_1,    {},           dry,  snow,  none,            {}},                         // 12
    {snd_music_2_2,    {},           dry,  snow,  red_flower,      {1343, 93, 170, -150}},      // 13
    {snd_music_2_1,    {},           dry,  snow,  none,            {1187, 538, 155, 147}},      // 14
    {snd_music_2_1,    {},           dry,  snow,  tree_branch,     {753, 681, 315, 42}},        // 15
    {snd_music_2_1,    {},           dry,  snow,  big_tree,        {1439, 1002, 310, 150}},     // 16

    {snd_music_3_1,    summer_night, dry,  grass, big_leaf_plant,  {403, 522, 145, 45}},        // 17
    {snd_music_3_2,    {},           dry,  grass, grass_wall,      {997, 436, 265, 119}},       // 18
    {snd_music_3_rain, {},           rain, grass, orb,             {258, 506, 185, 14}},        // 19
    {snd_music_3_2,    {},           dry,  grass, rock,            {617, 813, 150, 45}},        // 20
    {snd_music_3_1,    {},           dry,  grass, none,            {474, 551, 95, -168}},       // 21
    {snd_music_3_rain, {},           rain, grass, bush,            {829, 357, 150, -168}},      // 22
    {snd_music_3_1,    {},           dry,  grass, none,            {569, 478, 75, 105}},        // 23
    {snd_music_3_2,    {},           dry,  grass, blue_berry,      {372, 539, 155, 31}},        // 24

    {snd_music_4_1,    {},           dry,  snow,  ice,             {338, 121, 365, -49}},       // 25
    {snd_music_4_2,    {},           dry,  snow,  moving_platform, {232, 594, 305, -38}},       // 26
    {snd_music_4_1,    {},           dry,  snow,  snow_wall,       {1620, 1371, 360, 136}},     // 27
    {snd_music_4_2,    {},           dry,  snow,  crystal,         {622, 1045, 225, 129.5}},    // 28
    {snd_music_4_1,    {},           dry,  snow,  pushable_block,  {115, 461, 435, 10.5}},      // 29
    {snd_music_4_2,    {},           dry,  snow,  black_branch,    {1086, 1423, 385, 140}},     // 30
    {snd_music_4_1,    {},           dry,  snow,  teleporter,      {265, 1144, 505, 21}},       // 31
    {snd_music_4_2,    {},           dry,  snow,  leaf_floating,   {640, 1276, 335, 80.5}},     // 32

    {snd_music_1_2,    {},           dry,  grass, fubbly,          {1089.5, 1207.5, 175, 133}}, // 33
    {snd_music_1_rain, {},           rain, grass, fallen_leaf,     {765, 1208, 255, 91}},       // 34
    {snd_music_1_1,    {},           dry,  grass, crumbling_rock,  {291, 1234, 255, 49}},       // 35
    {snd_music_4_1,    winter_night, dry,  snow,  snow_platform,   {269, 62, 110, 297}},        // 36
    {snd_music_4_2,    winter_night, dry,  snow,  blue_flower,     {230, 456, 215, 0}},         // 37
    {snd_music_3_rain, summer_night, rain, grass, grass_platform,  {990, 685, 305, 122.5}},     // 38
    {snd_music_1_1,    {},           dry,  grass, stick,           {384, 270, 150, 304}},       // 39
    {snd_music_3_2,    summer_night, dry,  grass, none,            {992, 631, 340, 207}},       // 40
}};
// clang-format on

} // namespace

// Takes the index from 0, while the notes beside the rows count from 1, so level 9 is index 8. The
// reference stays valid for the whole run, as the table is constant and static.
const level_entry& level_catalogue(int level_index) {
    // An index below 0 or past the last row throws std::out_of_range. The array's length is
    // level_count, so a surplus row does not compile, but a missing one leaves a last entry of
    // zero values with the default camera.
    return levels.at(level_index);
}

} // namespace fobby
