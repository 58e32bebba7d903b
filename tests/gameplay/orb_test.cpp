/*
 * Puts extra orbs into a playground and follows where they rest, what carries them and how they
 * are collected. The playground's own orb has index 0, so the added ones start at 1.
 */
#include "gameplay/mechanisms/moving_platform.h"
#include "gameplay/orb_shadow.h"
#include "playground.h"

#include <gtest/gtest.h>

namespace fobby {
namespace {

/// The playground has an orb of its own, so more need a group, and come after it.
std::string orbs(const std::string& list) {
    return "\n[more]\norb = [" + list + "]";
}

TEST(orb, settles_with_its_shadow_on_what_is_under_it) {
    // The shadow lies 0.5 above the surface beneath. The higher of two stacked platforms counts,
    // but one overhead does not, and a floating orb keeps its z while its shadow drops. A stick
    // lifts the orb to 2.3 and leaves the shadow on the ground.
    struct resting {
        std::string fields;
        std::string under;
        double z;
        double z_shadow;
        bool on_ice = false;
    };
    const std::string floating = ", z = 100, z_override = true";
    const resting cases[] = {
        {"", "", 0, 0.5},
        {"", "platform = [{ x = 300, y = 300, z2 = 48 }, { x = 300, y = 300, z2 = 32 }]", 48, 48.5},
        {floating, "platform = [{ x = 300, y = 300, z2 = 32 }, { x = 300, y = 300, z = 120, z2 = 136 }]", 100, 32.5},
        {"", "daisy = [{ x = 300, y = 300, height = 40 }]", 40, 40.5},
        {"", "ice = [{ x = 300, y = 300 }]", 16, 16.5, true},
        {"", "stick = [{ x = 300, y = 307 }]", 2.3, 0.5},
    };
    for (const resting& each : cases) {
        SCOPED_TRACE(each.under);
        playground play({each.under + orbs("{ x = 308, y = 308" + each.fields + " }")});
        EXPECT_DOUBLE_EQ(play.the<orb>(1).z, each.z);
        EXPECT_EQ(play.the<orb>(1).z_shadow, each.z_shadow);
        EXPECT_EQ(play.game.room.exists<orb_shadow>(), each.on_ice);
    }
}

TEST(orb, rides_the_moving_platform_that_it_starts_on_but_is_not_picked_up_by_one) {
    playground play({"moving_platform = [{ x = 300, y = 300, my_speed = 2 }]" +
                     orbs("{ x = 308, y = 308 }, { x = 360, y = 308 }")});
    play.run(60);
    // 60 frames at 2 each add 120, from 308 to 428. The second orb lies in the platform's path and
    // must stay where it is.
    EXPECT_EQ(play.the<orb>(1).base(), vec3(428, 308, 16));
    EXPECT_EQ(play.the<orb>(1).z_shadow, 16.5);
    EXPECT_EQ(play.the<orb>(2).base(), vec3(360, 308, 0));
}

TEST(orb, counts_once_though_two_players_reach_it_together) {
    playground play({.things = orbs("{ x = 400, y = 450 }"), .players = 2});
    // Both players stand 7 from the orb, one on either side, so neither is nearer.
    play.hero(1).y = 443;
    play.hero(2).y = 457;
    play.run(5);
    EXPECT_EQ(play.level().orbs_collected, 1);
}

TEST(orb, catches_up_with_its_player_even_out_of_the_cameras_sight) {
    playground play({.things = orbs("{ x = 440, y = 400 }"), .fps = 60});
    // A handle, because the orb goes away when it is collected; the test then finds the handle
    // empty.
    const handle<orb> chasing = play.the<orb>(1);
    play.press(key::w);
    ASSERT_TRUE(play.run_until([&] { return static_cast<bool>(chasing->my_player); }));
    play.release(key::w);
    play.hero().x = 900;

    play.run(8);
    // Confirms that the orb really is out of sight and still on its way before the last four
    // frames bring it in.
    ASSERT_FALSE(chasing->visible);
    play.run(4);
    EXPECT_FALSE(chasing);
    EXPECT_EQ(play.level().orbs_collected, 1);
}

} // namespace
} // namespace fobby
