/*
 * Renders one model large on an empty frame, finds the box of pixels it covers, and cuts out a
 * square around that box with an outline added. Alpha decides what belongs to the model, so the
 * frame must be clear wherever nothing is drawn. The outline is worked out pixel by pixel from the
 * finished frame, and its width follows the model's size there.
 */
#include "views/model_icon.h"

#include "menus/model_catalogue.h"
#include "worlds/mesh_set.h"

#include <glm/common.hpp>

namespace fobby {
namespace {

using pixel = glm::u8vec4;

constexpr vec2 frame_size{1536, 1536};
constexpr double eye_distance = 40;
constexpr double view_angle = 24; // holds the largest model whole, from any side

// As parts of the model's longer side.
constexpr double margin = 0.06;
constexpr double outline_width = 0.016;

constexpr glm::dvec4 outline_colour{244, 240, 214, 255};
constexpr int outline_samples = 24;

struct pose {
    model_id model = model_id::none;
    double direction = 350; // from the model to the eye
    double elevation = 26;
};

/// Those that the usual pose does not flatter.
constexpr auto own_poses = std::to_array<pose>({
    {model_id::fobby, 10, 10},
    {model_id::fubbly, 350, 10},
    {model_id::blue_flower, 340, 60},
    {model_id::daisy, 20, 24},
    {model_id::red_flower, 20, 24},
    {model_id::big_tree, 320, 24},
    {model_id::grass_wall, 0, 10},
    {model_id::mushroom, 312, 20},
    {model_id::tall_grass, 310, 45},
    {model_id::rock, 340, 40},
    {model_id::leaf_floating, 40, 45},
    {model_id::big_rock, 310, 30},
    {model_id::big_leaf_plant, 0, 22},
    {model_id::orb, 310, 42},
});

// The fallback pose has `model_id::none` as its model, so only the angles of the result should be
// used.
pose pose_of(model_id model) {
    const auto* own = std::ranges::find(own_poses, model, &pose::model);
    return own != own_poses.end() ? *own : pose();
}

snapshot photograph(studio& set, model_id model) {
    const std::vector<miniature_part> parts = model_catalogue(model).parts;
    const mesh_set meshes(set.game, meshes_of(parts));
    const pose from = pose_of(model);
    const vec3 eye = toward_eye(from.direction, from.elevation) * eye_distance;
    return set.shot(frame_size, black, [&](const viewport& /*view*/) {
        render_state& state = set.game.render_state;
        state.look_through({.eye = eye, .view_angle = view_angle}, 0);
        // Kept in a variable so that it lasts until all the parts are drawn.
        const auto blended = state.with_alpha();
        for (const miniature_part& part : parts) state.mesh_draw(part.shape, part.pose, part.options);
    });
}

/// Clear beyond the frame's edges.
pixel pixel_at(const snapshot& frame, glm::ivec2 place) {
    const bool inside = place == glm::clamp(place, glm::ivec2(), frame.size - 1);
    return inside ? frame.pixels[static_cast<std::size_t>(place.y) * frame.size.x + place.x] : pixel();
}

rectangle drawn_part(const snapshot& frame) {
    // `low` starts at the far corner and `high` at zero, so the first covered pixel sets both.
    // `high` is exclusive: columns 100 to 299 give 100 and 300, a width of 200. At least one pixel
    // must be covered.
    glm::ivec2 low = frame.size;
    glm::ivec2 high{};
    for (int y = 0; y < frame.size.y; ++y) {
        for (int x = 0; x < frame.size.x; ++x) {
            if (pixel_at(frame, {x, y}).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    return rectangle::at(low, high - low);
}

/// Two rings and their middle, so that no blade of grass slips between the samples.
std::vector<glm::ivec2> outline_reach(double radius) {
    // The middle and 24 directions at two lengths make 49 steps. For a radius of 16 the rings lie
    // at 16 and 8, with about 4 pixels between samples on the outer one.
    std::vector<glm::ivec2> steps{{}};
    for (int sample = 0; sample < outline_samples; ++sample) {
        const double direction = 360.0 * sample / outline_samples;
        for (const double length : {radius, radius / 2}) steps.emplace_back(glm::round(along(direction, length)));
    }
    return steps;
}

/// The outline's colour lies behind the whole model, which also brightens what is half transparent.
pixel outlined(const snapshot& frame, glm::ivec2 place, const std::vector<glm::ivec2>& reach) {
    if (std::ranges::none_of(reach, [&](glm::ivec2 step) { return pixel_at(frame, place + step).a > 0; })) return {};
    const glm::dvec4 own = pixel_at(frame, place);
    // The frame's colours count as already multiplied by their alpha. A pixel of 40, 40, 40 with
    // alpha 51 lets 0.8 of the outline through and becomes 235, 232, 211 with alpha 255. A clear
    // pixel takes the outline's colour whole.
    const glm::dvec4 sum = own + outline_colour * (1 - own.a / outline_colour.a);
    return glm::round(glm::min(sum, outline_colour.a));
}

} // namespace

snapshot model_icon(studio& set, model_id model) {
    const snapshot frame = photograph(set, model);
    const rectangle drawn = drawn_part(frame);
    const double side = std::max(drawn.width(), drawn.height());
    // With a side of 1000 the square measures 1120, and the outline's 16 pixels fit well within
    // the margin of 60. The square may reach past the frame, where `pixel_at` gives clear pixels.
    const rectangle square = rectangle::around(drawn.centre(), vec2(side)).grown(side * margin);
    const std::vector<glm::ivec2> reach = outline_reach(side * outline_width);

    snapshot icon{.size = square.size(), .pixels = {}};
    for (int y = 0; y < icon.size.y; ++y) {
        for (int x = 0; x < icon.size.x; ++x) {
            icon.pixels.push_back(outlined(frame, glm::ivec2(square.corner()) + glm::ivec2(x, y), reach));
        }
    }
    return icon;
}

} // namespace fobby
