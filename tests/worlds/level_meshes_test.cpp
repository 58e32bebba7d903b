/*
 * Enters levels with a renderer that only keeps count, and checks that meshes are there when
 * something is drawn and gone once the level is left. The shared check draws all objects, looks
 * for draws without a mesh, and then moves to the title screen, so it has to be the last step of a
 * test. Other tests look at single mesh handles to see what a level makes ready before it is
 * needed. The last one does the same check on the level files of the game itself.
 */
#include "gameplay/hidden_model.h"
#include "gameplay/playground.h"
#include "meshes/catalogue.h"
#include "worlds/level_file.h"
#include "worlds/snow_fall.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

/// Draws a level with nothing swept from view.
void draw_everything(scripted_game& play) {
    // Both the object's own flag and those of the two players are set. Something left out of view
    // would not be drawn, and its missing mesh would go unnoticed.
    for (world_object& each : play.game.room.all<world_object>()) {
        each.visible = true;
        each.my_visible = {true, true};
    }
    play.draw();
}

void expect_all_built_and_all_freed(scripted_game& play) {
    // Comes first because a refused level builds nothing, and both counts below would then be zero
    // for the wrong reason.
    ASSERT_EQ(play.host.failure(), "");
    play.run(5);
    draw_everything(play);
    EXPECT_EQ(play.game.render_state.unbuilt_draws, 0);
    play.enter(room_id::title_screen);
    EXPECT_EQ(play.host.blind.meshes_alive, 0);
}

// Rain is asked about apart from the floor, so a rain kind suits any level with rain.
bool suits(const level_kind& kind, const level_entry& entry) {
    const bool snow = entry.floor == floor_kind::snow;
    return kind.habitat == habitat::anywhere || kind.habitat == (snow ? habitat::snow : habitat::grass) ||
           (kind.habitat == habitat::rain && entry.rain);
}

TEST(level_meshes, each_kind_alone_is_drawn_in_every_season_that_admits_it) {
    for (const int level_number : {1, 9, 19, 36}) {
        for (const level_kind& kind : setting_kinds()) {
            // Kinds that need no place are passed over, since the text below gives every kind an x
            // and a y.
            if (!suits(kind, level_catalogue(level_number - 1)) || !kind.needs_place) continue;
            SCOPED_TRACE(std::string(kind.name) + " in level " + std::to_string(level_number));
            // A teleporter without exactly one partner is refused by the level reader.
            const std::string second = kind.name == "teleporter" ? ", { x = 700, y = 400 }" : "";
            // The path is there for the butterfly, which is refused without one. The other kinds
            // just carry it along.
            playground play({.things = "butterfly_path = [[9, 9], [90, 9], [9, 90]]\n[group]\n" +
                                       std::string(kind.name) + " = [{ x = 500, y = 400 }" + second + "]",
                             .level = level_number});
            expect_all_built_and_all_freed(play);
        }
    }
}

TEST(level_meshes, each_hidden_model_is_drawn_in_its_own_level) {
    for (int index = 0; index < level_count; ++index) {
        // Here a `hidden_model` entry would be refused, as there is nothing for it to hide.
        if (level_catalogue(index).model == model_id::none) continue;
        SCOPED_TRACE(index + 1);
        playground play({.things = "hidden_model = [{ x = 500, y = 400 }]", .level = index + 1});
        expect_all_built_and_all_freed(play);
    }
}

TEST(level_meshes, a_level_builds_what_its_season_and_its_hidden_model_call_for) {
    using enum mesh_id;
    const std::string hidden = "hidden_model = [{ x = 500, y = 400 }]";
    // Where `things` is empty, the level and the number of players alone decide what is built.
    // Level 14 thus lacks the tufts that level 1 has, though neither file asks for any.
    const struct {
        int level;
        std::string things;
        mesh_id mesh;
        bool built;
    } cases[] = {
        // A grass level has its tufts, mushrooms, wall panels, night floor and stones ready, wanted or not.
        {1, "", mod_tall_grass, true},
        {1, "", mod_mushroom, true},
        {1, "", mod_grass_wall, true},
        {1, "", mod_floor_1000, true},
        {21, "", mod_floor_1500, true}, // a summer night lies on the small floor, yet the day's is made
        {14, "", mod_tall_grass, false},
        {14, "", mod_mushroom, false},
        {14, "", mod_grass_wall, false},
        {14, "", mod_rock, true},
        // A hidden model brings its whole family.
        {1, "", mod_fubbly, false}, // the second player's look, for one player
        {33, hidden, mod_fubbly_blink_2, true},
        {1, hidden, mod_daisy_transparent, true},
        {1, hidden, mod_leaf, true},
        {13, hidden, mod_red_flower_transparent, true},
        {5, hidden, mod_fire_fly_glow, true},
        {32, hidden, mod_leaf_parachute, true},
        {16, hidden, mod_tree_trunk_gray, true},
        {35, hidden, mod_rock_chunk, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(mesh_name(each.mesh)) + " in level " + std::to_string(each.level));
        playground play({.things = each.things, .level = each.level});
        ASSERT_EQ(play.host.failure(), "");
        EXPECT_EQ(static_cast<bool>(play.game.mesh_handles[each.mesh]), each.built);
    }
}

// Coming back sets off more than one rebuilding. The loop runs twice after a single suspension and
// expects fresh meshes on the 60th frame and again 60 frames later.
TEST(level_meshes, they_are_built_anew_after_a_suspension) {
    playground play({.things = "hidden_model = [{ x = 500, y = 400 }]", .level = 17});
    const int built = play.host.blind.meshes_alive;
    const auto suspend_and_come_back = [&] {
        play.host.screen.suspended = true;
        play.run(3);
        play.host.screen.suspended = false;
    };
    suspend_and_come_back();
    for (int reload = 0; reload < 2; ++reload) {
        // Emptying one handle makes the rebuilding visible, since the orb can only return through
        // it. The equal count afterwards shows that old meshes are replaced and do not pile up.
        play.game.mesh_handles[mesh_id::mod_orb].reset();
        play.run(59);
        EXPECT_FALSE(play.game.mesh_handles[mesh_id::mod_orb]);
        play.run();
        EXPECT_EQ(play.host.blind.meshes_alive, built);
    }
    // Once it is picked up, the model's own meshes are still made, but its shine is not.
    play.game.room.first<hidden_model>()->destroy();
    // A new suspension is needed for the meshes to be made again now that the model is gone.
    suspend_and_come_back();
    play.run(60);
    EXPECT_FALSE(play.game.mesh_handles[mesh_id::mod_shine]);
    EXPECT_TRUE(play.game.mesh_handles[mesh_id::mod_big_leaf_plant]);
    expect_all_built_and_all_freed(play);
}

TEST(shipped_levels, each_has_what_the_catalogue_promises_and_draws_whole) {
    for (int index = 0; index < level_count; ++index) {
        for (const int players : {1, 2}) {
            scripted_game play;
            SCOPED_TRACE(room_name(level_room(index)));
            play.enter_level(index + 1, players);
            const level_entry& entry = level_catalogue(index);
            const room& level = play.game.room;
            EXPECT_EQ(level.count<player>(), players);
            EXPECT_EQ(level.exists<hidden_model>(), entry.model != model_id::none);
            // The count is compared with a bool, so a level with rain must have exactly one source
            // of drops and a dry one none.
            EXPECT_EQ(std::ranges::count(level.all<snow_fall>(), particle_kind::rain_drop, &snow_fall::spawned_object),
                      entry.rain);
            dismiss_dialog(play.game);
            expect_all_built_and_all_freed(play);
        }
    }
}

} // namespace
} // namespace fobby
