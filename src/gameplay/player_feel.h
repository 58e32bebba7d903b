#pragma once

/// How the character handles. Speeds are units or degrees per 1/30 s.
namespace fobby::feel {

// On foot. Friction comes off before each move, so a walk covers 2.5 where a skate covers 3.5.
inline constexpr double full_speed = 3.5;
inline constexpr double ground_friction = 1;
inline constexpr double coasting_drag = 0.04; // the share of its speed that a slide or a glide loses
inline constexpr double least_slide = 1;      // a landing on ice never stands still
inline constexpr double facing_ease = 5;      // the body turns by one part in this of what is left

// A jump closes in on its reach and turns a little short of it, so it starts fast and hangs at the top.
inline constexpr double jump_reach = 48;
inline constexpr double jump_shortfall = 6;
inline constexpr double jump_ease = 5;
inline constexpr double reach_per_boost = 32.0 / 3;
inline constexpr double flower_boost = 3;
inline constexpr double crumble_boost = -1;
inline constexpr double gravity = 0.35;
inline constexpr double terminal_fall = 5;
inline constexpr double about_to_land = 6; // more than the fastest fall
inline constexpr double flower_rim = 5;    // feet this far below a red flower's head still bounce

// Under the leaf.
inline constexpr double glide_cruise = 1.5;
inline constexpr double glide_fall_share = 0.25;
inline constexpr double glide_turn = 2; // per frame, at any frame rate
inline constexpr double leaf_tilt = 15;
inline constexpr double leaf_tilt_speed = 3;
inline constexpr double leaf_pull = 2; // along each axis

// Pad sticks, as shares of their travel.
inline constexpr double stick_threshold = 0.34;
inline constexpr double stick_dead_zone = 0.14;
inline constexpr double least_stick_drive = 0.025;
inline constexpr double stick_camera_turn = 4;

} // namespace fobby::feel
