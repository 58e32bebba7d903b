/*
 * Follows which pictures the scripted host still holds while rooms change. Entering a room frees
 * nothing yet; the first frame drawn there decides.
 */
#include "menus/menu_player.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

bool holds(const scripted_game& play, picture which) {
    return play.host.blind.pictures_alive.contains(picture_path(which));
}

} // namespace

TEST(picture_store, a_room_keeps_only_those_of_the_last_rooms_pictures_that_its_first_frame_draws) {
    menu_player play;
    play.enter(room_id::title_screen);
    play.run(60);
    play.draw();
    ASSERT_TRUE(holds(play, picture::title));
    ASSERT_TRUE(holds(play, picture::menu_background));

    play.enter(room_id::main_menu);
    EXPECT_TRUE(holds(play, picture::title)) << "until a frame of the next room is drawn";
    // The menu draws the background again but not the title, so the title goes and the background
    // stays.
    play.draw();
    EXPECT_FALSE(holds(play, picture::title));
    EXPECT_TRUE(holds(play, picture::menu_background));

    play.enter_level(1);
    play.draw();
    EXPECT_FALSE(holds(play, picture::menu_background));
    EXPECT_TRUE(holds(play, picture::grass));
}

} // namespace fobby
