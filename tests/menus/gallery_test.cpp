/*
 * Opens models from the selection screen and turns one in the viewer, on a host that counts meshes
 * and records the last view. Models are first recorded as found in save 1, because a tile can be
 * opened only when the single player has found its model. The viewer tests also compare its parts
 * with those the level uses, and read the camera from the turntable in the room.
 */
#include "input/turntable.h"
#include "menus/menu_player.h"
#include "menus/model_catalogue.h"

#include <set>

namespace fobby {
namespace {

// The mode is the number of players the find is recorded for; the gallery looks at mode 1.
void find_model(menu_player& play, model_id model, int mode = 1) {
    savefile save = play.game.save_io.open_savefile(1);
    record_model_found(save, mode, model);
    play.game.save_io.close_savefile(save);
}

} // namespace

TEST(gallery, every_model_is_new_once_is_drawn_whole_and_is_freed) {
    menu_player play;
    for (const model_id model : all_models) find_model(play, model);
    play.enter(room_id::model_select);
    // Taken before the first model is opened, so that any mesh a viewer leaves behind shows up as
    // a higher count after leaving it.
    const int meshes_before = play.host.blind.meshes_alive;
    std::set<picture> icons;
    for (int tile = 1; tile <= model_count; ++tile) {
        EXPECT_EQ(focused_button(play.game)->image, picture::present_marker);
        play.keys({key::enter});
        ASSERT_EQ(play.game.current_room, room_id::model_viewer);
        play.draw();
        EXPECT_GT(play.host.blind.meshes_drawn, 0);

        play.keys({key::escape});
        EXPECT_EQ(play.host.blind.meshes_alive, meshes_before);
        ASSERT_EQ(focused_button(play.game)->index, tile);
        // A set keeps each picture once, so its size equals the number of models only if no two
        // tiles share an icon.
        icons.insert(focused_button(play.game)->image);
        EXPECT_TRUE(play.host.read_asset(picture_path(focused_button(play.game)->image)));
        play.keys({key::right});
        // Rows hold eight tiles. Right from the eighth goes round to the first of the same row,
        // and down then reaches tile 9. After the last row, down lands on Back.
        if (tile % 8 == 0) play.keys({key::down});
    }
    EXPECT_EQ(play.focus(), "Back");
    EXPECT_EQ(icons.size(), model_count);
    EXPECT_EQ(play.game.render_state.unbuilt_draws, 0);
}

TEST(gallery, a_model_found_only_by_two_players_stays_locked) {
    menu_player play;
    find_model(play, model_id::fobby, 2);
    play.enter(room_id::model_select);
    play.keys({key::enter});
    EXPECT_EQ(play.game.current_room, room_id::model_select);
    EXPECT_EQ(focused_button(play.game)->image, picture::not_found);
    // A locked tile must not store itself as a button to come back to, as no screen was opened.
    EXPECT_TRUE(play.game.menu_memory.last_button_index.empty());
}

TEST(model_viewer, shows_back_faces_as_it_chooses_and_not_as_the_level_does) {
    const std::pair<model_id, bool> both_sides_shown[] = {
        {model_id::daisy, false},          {model_id::red_flower, false}, {model_id::rock, false},
        {model_id::grass_platform, false}, {model_id::butterfly, true},
    };
    for (const auto& [model, both] : both_sides_shown) {
        for (const miniature_part& part : model_catalogue(model).parts) {
            EXPECT_EQ(part.options.two_sided, both) << static_cast<int>(model) << " " << static_cast<int>(part.shape);
        }
    }
    // The catalogue shows the rock from one side while the level's own part is two-sided, so the
    // viewer's choice must not be written into the shared miniature.
    EXPECT_TRUE(miniature_of(model_id::rock).parts.front().options.two_sided) << "the level keeps its own way";
}

TEST(model_viewer, is_turned_by_keys_sticks_and_dragging_as_the_camera_is_set) {
    menu_player play;
    play.game.save_io.savefile_write_number(1, "Settings", "InvertCam", -1);
    play.host.connect_pad(0);
    play.enter(room_id::model_viewer);
    // This refers into the turntable of the current room, so the test must not change rooms while
    // it reads it.
    const double& direction = play.game.room.first<turntable>()->camera_direction;
    play.tap(key::q);
    EXPECT_DOUBLE_EQ(direction, 172.5);

    // Over all these frames the stick turns the camera by 7.5 degrees in total, from 172.5 back to
    // 180.
    for (const double push : {0.35, 0.36, 0.0}) {
        play.host.devices.pads[0].report_axis(pad_axis_rh, push);
        play.run(3);
    }
    EXPECT_DOUBLE_EQ(direction, 180);

    // The first point puts the finger down and the second drags it by a quarter of the screen's
    // width. The result is read from the eye of the view actually drawn.
    for (const double across : {0.25, 0.5}) {
        play.point({play.game.display_metrics.width * across, 100}, true);
        play.run();
    }
    play.draw();
    EXPECT_NEAR(point_distance_3d(play.host.blind.last_view.eye, {0, -15, 4.5}), 0, 1e-6);
}

} // namespace fobby
