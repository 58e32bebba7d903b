#include "host/sdl/gl_picture.h"
#include "host/sdl/offscreen_display.h"
#include "host/sdl/sdl_handles.h"
#include "host/sdl/vertex_buffer.h"
#include "support/scratch_folder.h"

#include <SDL_image.h>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/component_wise.hpp>
#include <glm/vector_relational.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace fobby {
namespace {

constexpr vec2 screen{200, 100};
constexpr colour red = rgb(0xff0000);
constexpr colour green = rgb(0x00ff00);
constexpr colour clay = rgb(0xa06040);

/// A square of side 2 around the origin that faces up, `layers` times over: many layers make a mesh too large to batch.
mesh_data square(int layers = 1) {
    mesh_data data;
    for (int layer = 0; layer < layers; ++layer)
        for (const vec2 corner : {vec2(-1, -1), {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}})
            data.vertices.push_back({.position = {corner, 0}});
    return data;
}

/// Four facets round a peak over the origin, `copies` times over, each facet of its own slope.
mesh_data pyramid(int copies = 1) {
    const std::array<vec3, 5> rim{vec3(-1, -1, 0), {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}};
    const vec3 peak(0.3, 0.2, 1);
    mesh_data data;
    for (int copy = 0; copy < copies; ++copy)
        for (std::size_t side = 0; side < 4; ++side)
            for (const vec3 corner : {rim[side], rim[side + 1], peak}) data.vertices.push_back({.position = corner});
    return data;
}

/// The two triangles that show a picture from its corner to `uv` over `area` of the screen.
std::array<vertex, 6> picture_quad(const rectangle& area, vec2 uv = {1, 1}) {
    const vertex top_left{.position = {area.x1, area.y1, 0}, .uv = {0, 0}};
    const vertex top_right{.position = {area.x2, area.y1, 0}, .uv = {uv.x, 0}};
    const vertex bottom_right{.position = {area.x2, area.y2, 0}, .uv = uv};
    const vertex bottom_left{.position = {area.x1, area.y2, 0}, .uv = {0, uv.y}};
    return {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left};
}

/// Writes a square picture with no alpha channel, each texel's colour given by `texel(x, y)`.
bool save_opaque_picture(const std::string& file, int side, auto texel) {
    const sdl_surface picture(SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            std::uint8_t* const at = static_cast<std::uint8_t*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch +
                                     std::ptrdiff_t{3} * x;
            std::copy_n(glm::value_ptr(glm::u8vec3(texel(x, y))), 3, at);
        }
    return IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

class real_renderer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display) << display.failure;
        tile = out().upload(square());
    }

    renderer& out() { return display->renderer(); }

    snapshot frame(auto draw, const frame_setup& setup = {screen}) {
        out().begin_frame(setup);
        draw();
        out().end_frame();
        return display->last_frame();
    }

    opened<offscreen_display> display = offscreen_display::open(screen, FOBBY_ASSETS_DIR, false);
    mesh tile;
};

TEST_F(real_renderer, facing_east_shows_south_on_the_right) {
    const snapshot seen = frame([&] {
        out().set_perspective({.eye = {0, 0, 50}, .target = {50, 0, 0}, .aspect = 2});
        out().draw(*tile, transform().scale(10).move(50, 30, 0), {.tint = red});
        out().draw(*tile, transform().scale(10).move(50, -30, 0), {.tint = green});
    });
    EXPECT_EQ(seen.at(150, 50), red);
    EXPECT_EQ(seen.at(50, 50), green);
}

TEST_F(real_renderer, only_fronts_show_and_a_mirror_keeps_them_whether_batched_or_not) {
    for (const int layers : {1, 1000}) {
        const mesh shape = out().upload(square(layers));
        const snapshot seen = frame([&] {
            out().draw(*shape, transform().scale(20).move(25, 50, 0), {.tint = red});
            out().draw(*shape, transform().scale(20).turn_x(180).move(75, 50, 0), {.tint = red});
            out().draw(*shape, transform().scale(20).turn_x(180).move(125, 50, 0), {.two_sided = true, .tint = red});
            out().draw(*shape, transform().scale(-20, 20, 20).move(175, 50, 0), {.tint = red});
        });
        EXPECT_EQ(seen.at(25, 50), red) << layers;
        EXPECT_EQ(seen.at(75, 50), black) << layers;
        EXPECT_EQ(seen.at(125, 50), red) << layers;
        EXPECT_EQ(seen.at(175, 50), red) << layers;
    }
}

TEST_F(real_renderer, a_large_mesh_lights_each_facet_as_a_small_one_does) {
    const auto seen = [&](const mesh_data& shape) {
        const mesh uploaded = out().upload(shape);
        return frame([&] {
            out().set_perspective({.eye = {0, 100, 60}, .target = {0, 0, 15}, .aspect = 2});
            out().set_shader(shader::shd_fog, {.fog_start = 400, .fog_end = 2000, .camera = {0, 100, 60}});
            out().draw(*uploaded, transform().scale(40, 40, 50), {.tint = clay});
        });
    };
    const snapshot small = seen(pyramid());
    EXPECT_NE(small.at(70, 50), small.at(100, 50)); // the light does tell the facets apart
    // A small mesh is moved into place by us and a large one by OpenGL, which may round otherwise.
    const auto alike = [](glm::u8vec4 one, glm::u8vec4 other) {
        return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(one) - glm::ivec4(other)), glm::ivec4(1)));
    };
    EXPECT_TRUE(std::ranges::equal(seen(pyramid(30)).pixels, small.pixels, alike));
}

TEST_F(real_renderer, the_plain_fog_of_a_machine_without_shaders_takes_no_light_of_the_scene) {
    constexpr colour frozen_earth = rgb(0xc8aa68);
    const snapshot seen = frame([&] {
        out().set_perspective({.eye = {0, 100, 60}, .target = {0, 0, 0}, .aspect = 2});
        // A winter night, whose moonlight the fog shaders give to everything and turn earth to slate under.
        const shader_params night{
            .fog_colour = rgb(0x141e3c), .fog_start = 200, .fog_end = 2000, .camera = {0, 100, 60}};
        out().set_shader(shader::fixed_function, night);
        out().draw(*tile, transform().scale(40, 40, 1), {.tint = frozen_earth});
    });
    EXPECT_EQ(seen.at(100, 50), frozen_earth);
}

TEST_F(real_renderer, a_blended_shape_hides_what_is_drawn_behind_it_later_unless_it_is_wholly_clear) {
    const auto seen_through = [&](double alpha) {
        const snapshot seen = frame([&] {
            out().set_perspective({.eye = {0, 0, 100}, .target = {0, 0, 0}, .aspect = 2});
            out().draw(*tile, transform().scale(20).move(0, 0, 10), {.blend = blending::alpha, .alpha = alpha});
            out().draw(*tile, transform().scale(20), {.tint = red});
        });
        return seen.at(100, 50);
    };
    EXPECT_EQ(seen_through(0.5), colour(rgb(0x808080)));
    EXPECT_EQ(seen_through(0), red);
}

TEST(shared_corners, each_triangle_keeps_its_corners_in_order_and_takes_its_light_from_the_last) {
    std::vector<gl_vertex> corners;
    for (const vertex& corner : pyramid(3).vertices) corners.push_back(to_gl_vertex(corner));
    find_normals(corners);
    const shared_corners shared = share_corners(corners);

    EXPECT_EQ(shared.vertices.size(), 5); // the peak and the rim corners, each lighting one facet of all three copies
    ASSERT_EQ(shared.order.size(), corners.size());
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const auto corner = [&](std::size_t at) { return shared.vertices[shared.order[first + at]]; };
        std::size_t turn = 0; // the same triangle may start at another corner
        while (turn < 3 && corner(turn).position != corners[first].position) ++turn;
        ASSERT_LT(turn, 3) << first;
        for (std::size_t at = 0; at < 3; ++at)
            EXPECT_EQ(corner((turn + at) % 3).position, corners[first + at].position) << first;
        EXPECT_EQ(glm::normalize(corner(2).normal), glm::normalize(corners[first].normal)) << first;
    }
}

TEST_F(real_renderer, merges_small_draws_in_order_apart_from_those_at_the_edges_and_skips_those_out_of_view) {
    const mesh large = out().upload(square(1000));
    const snapshot seen = frame([&] {
        for (int x = 0; x < 200; ++x) {
            out().set_shader(shader::shd_fog, {});
            out().set_shader(shader::shd_passthrough, {});
            out().draw(*tile, transform().scale(5).move(x, 50, 0), {.tint = x < 199 ? red : green});
            out().draw(*large, transform().move(x, 500, 0), {});
        }
    });
    EXPECT_EQ(display->draw_count(), 3); // the tiles that the left and the right edge cut, and those between
    EXPECT_EQ(seen.at(100, 50), red);
    EXPECT_EQ(seen.at(197, 50), green);
}

TEST_F(real_renderer, picture_settings_reach_every_pixel_once_and_spare_the_bars) {
    const auto picture = [&](int code, bool surface) {
        const auto draw = [&] { out().draw(*tile, transform().scale(20).move(50, 20, 0), {.tint = clay}); };
        return frame(draw, {.screen = {100, 100}, .surface = surface, .picture_code = code, .background = clay});
    };
    EXPECT_EQ(picture(555, true).pixels, picture(555, false).pixels);
    EXPECT_EQ(picture(555, true).at(100, 20), clay);
    for (const int code : {0, 955, 595, 559}) {
        const snapshot direct = picture(code, false);
        EXPECT_EQ(direct.pixels, picture(code, true).pixels) << code;
        EXPECT_NE(direct.at(100, 20), clay) << code;
        EXPECT_EQ(direct.at(100, 20), direct.at(100, 80)) << code;
        EXPECT_EQ(direct.at(20, 50), black) << code;
    }
}

TEST_F(real_renderer, the_shadow_lies_between_the_players_feet_and_their_floor) {
    // At `x` on a wide tile round the player's feet, or on a small one beside them.
    const auto share_of_light = [&](double height, draw_mode mode, int x = 100, double side = 100, double feet = 200) {
        const vec2 middle(side < 100 ? x + side / 2 - 1 : 100, 50);
        const auto seen_with_player_at = [&](vec3 feet) {
            return frame([&] {
                out().set_shader(shader::shd_fog_rain,
                                 {.fog_start = 400, .fog_end = 2000, .mode = mode, .player = feet, .player_floor = 16});
                out().draw(*tile, transform().scale(side / 2).move(middle.x, middle.y, height), {});
            });
        };
        const snapshot shaded = seen_with_player_at({100, 50, feet});
        const snapshot open = seen_with_player_at({900, 50, 200});
        EXPECT_EQ(shaded.at(110, 50), open.at(110, 50));
        return double(shaded.at(x, 50).green) / open.at(x, 50).green;
    };
    EXPECT_LT(share_of_light(20, draw_mode::normal), 0.63);
    EXPECT_LT(share_of_light(20, draw_mode::normal, 104, 4), 0.85);
    EXPECT_EQ(share_of_light(20, draw_mode::own_light), 1);
    EXPECT_EQ(share_of_light(0, draw_mode::normal), 1);
    EXPECT_EQ(share_of_light(220, draw_mode::normal), 1);
    EXPECT_LT(share_of_light(20, draw_mode::normal, 100, 100, 17.6), 0.63) << "a step dips the feet below their floor";
}

TEST_F(real_renderer, a_draw_out_of_the_shadows_reach_looks_the_same_with_the_program_that_casts_it) {
    const auto tile_with_player_at = [&](vec3 feet) {
        return frame([&] {
            out().set_shader(shader::shd_fog, {.fog_start = 400, .fog_end = 2000, .player = feet, .player_floor = 16});
            out().draw(*tile, transform().scale(50).move(100, 50, 20), {.tint = clay});
        });
    };
    const vec3 far_off(900, 50, 200);
    const snapshot own = tile_with_player_at(far_off);
    tile_with_player_at({100, 50, 200}); // links the program that casts the shadow
    out().return_freed_memory();         // and lets go of the other
    EXPECT_EQ(tile_with_player_at(far_off).pixels, own.pixels);
}

/// A `columns` by `rows` grid of squares of side `side`, facing up, with its corner at the origin.
mesh_data grid(int columns, int rows, double side) {
    mesh_data data;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            for (const vec2 corner : {vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
                data.vertices.push_back({.position = {(vec2(column, row) + corner) * side, 0}});
    return data;
}

TEST_F(real_renderer, small_facets_take_the_shade_and_the_fog_at_their_corners_as_the_wide_ground_does_at_each_pixel) {
    const auto seen = [&](const mesh_data& shape, double fog_start) {
        const mesh uploaded = out().upload(shape);
        return frame([&] {
            out().set_shader(shader::shd_fog_rain,
                             {.fog_start = fog_start, .fog_end = fog_start + 200, .player = {0, 0, -100}});
            out().draw(*uploaded, transform().move(0, 0, 20), {.tint = clay});
        });
    };
    const snapshot wide = seen(grid(1, 1, 200), 100);
    EXPECT_NE(wide.at(10, 50), wide.at(190, 50));                         // the shade does vary across the screen
    EXPECT_NE(wide.at(190, 90), seen(grid(1, 1, 200), 4000).at(190, 90)); // and so does the fog
    const auto alike = [](glm::u8vec4 one, glm::u8vec4 other) {
        return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(one) - glm::ivec4(other)), glm::ivec4(2)));
    };
    EXPECT_TRUE(std::ranges::equal(seen(grid(20, 10, 10), 100).pixels, wide.pixels, alike));
}

TEST_F(real_renderer, a_draw_wholly_past_the_fog_looks_as_if_each_pixel_had_worked_it_out) {
    // From the left, the fog starts past the first column of tiles and ends before the last.
    const shader_params params{.fog_colour = rgb(0x8090a0), .fog_start = 120, .fog_end = 200, .camera = {-60, 50, 20}};
    const auto alike = [](glm::u8vec4 one, glm::u8vec4 other) {
        return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(one) - glm::ivec4(other)), glm::ivec4(1)));
    };
    for (const shader program : {shader::shd_fog, shader::shd_fog_rain}) {
        // The tiles past the fog go first, before any program that works the fog out is there to be borrowed.
        const snapshot tiled = frame([&] {
            out().set_shader(program, params);
            for (int column = 7; column >= 0; --column)
                for (int row = 0; row < 4; ++row)
                    out().draw(*tile, transform().scale(10).move(30 + 20 * column, 20 + 20 * row, 20), {.tint = clay});
        });
        EXPECT_EQ(display->draw_count(), 2); // past the end of the fog, and up to it
        const snapshot whole = frame([&] {
            out().set_shader(program, params);
            out().draw(*tile, transform().scale(80, 40, 1).move(100, 50, 20), {.tint = clay});
        });
        EXPECT_EQ(tiled.at(170, 50), colour(rgb(0x8090a0)));
        EXPECT_TRUE(std::ranges::equal(tiled.pixels, whole.pixels, alike));
    }
}

TEST_F(real_renderer, a_picture_drawn_small_shows_the_mean_of_its_texels_whatever_its_size) {
    // Red and green texels in turn, of odd sizes, so that each smaller level has to drop a row or a column. The largest
    // is read in several bands, and its smaller levels are filled in parts.
    for (const glm::ivec2 size : {glm::ivec2(65, 49), glm::ivec2(64, 1), glm::ivec2(1, 33), glm::ivec2(300, 203)}) {
        const sdl_surface checks(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        auto* const texels = static_cast<std::uint32_t*>(checks->pixels);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                texels[y * checks->pitch / 4 + x] =
                    SDL_MapRGBA(checks->format, (x + y) % 2 ? 255 : 0, (x + y) % 2 ? 0 : 255, 0, 255);
        const scratch_folder folder;
        const std::string file = folder.path + "/checks.png";
        ASSERT_EQ(IMG_SavePNG(checks.get(), file.c_str()), 0);
        const std::unique_ptr<gl_picture> picture = gl_picture::load(file, picture_use::ground);
        ASSERT_TRUE(picture);

        const snapshot seen = frame([&] { out().draw_triangles(picture_quad({100, 50, 104, 54}), picture.get()); });
        const colour middle = seen.at(102, 52);
        EXPECT_NEAR(middle.red, 128, 24) << size.x << 'x' << size.y;
        EXPECT_NEAR(middle.green, 128, 24) << size.x << 'x' << size.y;
    }
}

TEST_F(real_renderer, a_picture_with_no_alpha_keeps_its_gradients) {
    // Drawn flat, it is held in colour blocks. Drawn texel for pixel, a slope of less than a level a texel must still
    // come through each block, with no steps between them. Over the ground it is held as it is.
    constexpr int side = 256;
    const auto texel = [](int x, int y) { return glm::ivec3(x * 255 / (screen.x - 1), y * 255 / (screen.y - 1), 77); };
    const scratch_folder folder;
    const std::string file = folder.path + "/backdrop.png";
    ASSERT_TRUE(save_opaque_picture(file, side, [&](int x, int y) {
        return texel(std::min(x, int(screen.x) - 1), std::min(y, int(screen.y) - 1));
    }));
    const vec2 uv = screen / double{side};
    struct held {
        picture_use use;
        int most_off;          // in any channel of any pixel
        int most_off_in_block; // in any channel of the sum over a block of 4 x 4 pixels
    };
    for (const held each : {held{picture_use::flat, 5, 3 * 16}, held{picture_use::ground, 1, 16}}) {
        const std::unique_ptr<gl_picture> picture = gl_picture::load(file, each.use);
        ASSERT_TRUE(picture);
        const snapshot seen =
            frame([&] { out().draw_triangles(picture_quad(rectangle::at({}, screen), uv), picture.get()); });
        for (int top = 0; top + 4 <= screen.y; top += 4)
            for (int left = 0; left + 4 <= screen.x; left += 4) {
                glm::ivec3 sum_seen{0};
                glm::ivec3 sum_wanted{0};
                for (int y = top; y < top + 4; ++y)
                    for (int x = left; x < left + 4; ++x) {
                        const colour pixel = seen.at(x, y);
                        const glm::ivec3 shown(pixel.red, pixel.green, pixel.blue);
                        ASSERT_LE(glm::compMax(glm::abs(shown - texel(x, y))), each.most_off) << x << ", " << y;
                        sum_seen += shown;
                        sum_wanted += texel(x, y);
                    }
                ASSERT_LE(glm::compMax(glm::abs(sum_seen - sum_wanted)), each.most_off_in_block) << left << ", " << top;
            }
    }
}

TEST_F(real_renderer, a_picture_file_cut_short_or_of_another_kind_is_refused) {
    std::ifstream reader(std::string(FOBBY_ASSETS_DIR) + "/pictures/menu_background.png", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(reader), {}};
    ASSERT_TRUE(gl_picture::load(std::string(FOBBY_ASSETS_DIR) + "/pictures/menu_background.png", picture_use::flat));
    const scratch_folder folder;
    const std::string file = folder.path + "/picture.png";
    for (const std::string& bytes :
         {whole.substr(0, whole.size() / 2), whole.substr(0, 40), std::string("BM") + whole, std::string()}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(gl_picture::load(file, picture_use::flat)) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(gl_picture::load(folder.path + "/none.png", picture_use::flat));
}

TEST_F(real_renderer, text_is_kerned_and_survives_a_full_atlas) {
    const typeface face{.bold = true, .size = 40};
    EXPECT_LT(out().text_width("AV", face), out().text_width("A", face) + out().text_width("V", face));

    const auto greet = [&] { out().draw_text("¡Añil!", face, {10, 60}, white, 1); };
    const snapshot alone = frame(greet);
    EXPECT_NE(alone.pixels, frame([] {}).pixels);
    const snapshot crowded = frame([&] {
        greet();
        for (int size = 140; size < 160; ++size) out().draw_text("MWOQGDHN", {.size = 1.0 * size}, {0, 900}, white, 1);
    });
    EXPECT_EQ(crowded.pixels, alone.pixels);
    EXPECT_EQ(frame(greet).pixels, alone.pixels);
}

} // namespace
} // namespace fobby
