/*
 * Runs a small room frame by frame and compares what its instances did with an expected log.
 * Witnesses made in the room write a name and an event letter to the fixture's string, and a hook
 * on each lets a test destroy, make or interrupt in the middle of a phase. Draw tests call the
 * room directly and see bare names. The last tests follow bodies and paths by position instead of
 * by log.
 */
#include "runtime/body.h"
#include "runtime/room.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fobby {
namespace {

/// Writes each event into a log as its letter, and then does what the test gave it to do.
class witness : public instance {
public:
    using parent_kinds = kinds<witness>;

    witness(room& home, std::string& log, char name) : instance(home), log(log), name(name) {}

    void before_step() override { note('b'); }
    void timer_fired(int /*timer*/) override { note('t'); }
    void pointer_released() override { note('p'); }
    void step() override { note('s'); }
    void after_step() override { note('a'); }
    void draw(const viewport& /*view*/) const override { log += name; }

    std::function<void(char)> on_event;

private:
    // The event is logged before the hook runs, so an event that interrupts the frame or destroys
    // something still shows in the log.
    void note(char event) {
        log += {name, event, ' '};
        if (on_event) on_event(event);
    }

    std::string& log;
    char name;
};

class junior_witness final : public witness {
public:
    using witness::witness;
};

class room_test : public testing::Test {
protected:
    witness& add(char name) { return stage.make<witness>(stage, log, name); }
    std::string frame(bool pointer_released = false) {
        log.clear();
        stage.step(pointer_released);
        return log;
    }

    // Declared before the room, and so destroyed after it: the witnesses in the room hold
    // references to this string.
    std::string log;
    room stage;
};

} // namespace

// Each phase goes through all the instances before the next one starts. A timer of 0.2 already
// fires in the first frame, between the b and p phases.
TEST_F(room_test, phases_run_in_order_and_instances_as_they_were_made) {
    add('1');
    add('2').set_timer(0, 0.2);
    EXPECT_EQ(frame(true), "1b 2b 2t 1p 2p 1s 2s 1a 2a ");
}

// Witness 2 comes after witness 1 in the timer phase, yet the timer it is given there must not
// fire in that same frame. 1.75 counts as two frames: one is left after the first, and it fires in
// the second. The 0.4 set then fires in the third, and a timer that has fired reads -1.
TEST_F(room_test, a_timer_set_by_another_timer_waits_its_full_count) {
    witness& one = add('1');
    witness& two = add('2');
    one.on_event = [&](char event) {
        if (event == 't') two.set_timer(3, 0.4); // at least the one frame
    };
    one.set_timer(0, 1.75);
    one.set_timer(1, 5); // not so soon as the first
    EXPECT_EQ(frame().find('t'), std::string::npos);
    EXPECT_EQ(one.timer_left(0), 1);
    EXPECT_EQ(frame(), "1b 2b 1t 1s 2s 1a 2a ");
    EXPECT_EQ(frame(), "1b 2b 2t 1s 2s 1a 2a ");
    EXPECT_EQ(two.timer_left(3), -1);
}

// Destroying takes effect at once: the handle turns false and 2 gets no s. An instance made during
// a phase waits for the next one, so 3 has an a but no s, and the x witnesses leave no trace.
TEST_F(room_test, making_and_destroying_during_a_walk_is_safe) {
    witness& one = add('1');
    const handle<witness> two = add('2');
    one.on_event = [&](char event) {
        if (event != 's') return;
        two->destroy();
        EXPECT_FALSE(two);
        for (int more = 0; more < 100; ++more) add('x').destroy();
        stage.make<junior_witness>(stage, log, '3');
    };
    EXPECT_EQ(frame(), "1b 2b 1s 1a 3a ");
    // Counting a kind includes those derived from it: witness 1 and the junior 3.
    EXPECT_EQ(stage.count<witness>(), 2);
    EXPECT_EQ(stage.count<junior_witness>(), 1);
}

TEST_F(room_test, an_interrupted_frame_stops_and_only_the_persistent_outlive_the_room) {
    witness& one = add('1');
    const handle<witness> two = add('2');
    one.persistent = true;
    one.on_event = [&](char event) {
        if (event == 's') stage.interrupt();
    };
    body& walker = stage.make<body>(stage, placement{10, 10});
    walker.speed = 2;
    // The interruption comes in the s of witness 1, so witness 2 gets no s, nobody gets an a, and
    // the walker stays put despite its speed.
    EXPECT_EQ(frame(), "1b 2b 1s ");
    EXPECT_EQ(walker.position(), vec2(10, 10)) << "it has no motion either";
    stage.end();
    EXPECT_FALSE(two);
    EXPECT_EQ(stage.instance_count(), 1);
}

TEST_F(room_test, the_deepest_visible_instance_is_drawn_first) {
    add('1');
    add('2').depth = 5;
    add('3').visible = false;
    add('4');
    stage.draw({});
    EXPECT_EQ(log, "214");
}

TEST_F(room_test, instances_of_equal_depth_are_drawn_in_the_order_they_were_made_every_frame) {
    // Enough of them that a sort that lets ties fall as they may would mix them up.
    std::string deep;
    std::string shallow;
    for (char name = 'A'; name < 'A' + 40; ++name) {
        const bool is_deep = name % 3 == 0;
        add(name).depth = is_deep ? 5 : 0;
        (is_deep ? deep : shallow) += name;
    }
    stage.draw({});
    stage.draw({});
    // The log is not cleared between the two draws, so it holds the whole order twice: 13 deep
    // names and then 27 shallow ones, each time.
    EXPECT_EQ(log, deep + shallow + deep + shallow);
}

// The speed drops from 3.5 to 2.5 before the first move, and direction 90 is towards smaller y.
// The moves after it are 1.5, 0.5 and then nothing, 4.5 in all, which takes y from 10 to 5.5.
TEST_F(room_test, friction_comes_off_before_the_move_and_never_reverses_it) {
    body& walker = stage.make<body>(stage, placement{10, 10});
    walker.direction = 90;
    walker.speed = 3.5;
    walker.friction = 1;
    frame();
    EXPECT_EQ(walker.displacement(), vec2(0, -2.5));
    for (int more = 0; more < 5; ++more) frame();
    EXPECT_EQ(walker.position(), vec2(10, 5.5));
}

TEST(path, goes_round_either_way) {
    const std::array<vec2, 4> square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    const path loop(square);
    for (const double distance : {10.0, 123.0, 399.0}) {
        const vec2 back = loop.point_at(distance - loop.length());
        EXPECT_NEAR(point_distance(back, loop.point_at(distance)), 0, 1e-9) << distance;
    }
    // Added to the length, so tiny a negative distance is lost in rounding and gives the full
    // length itself, which must still count as the start.
    EXPECT_NEAR(point_distance(loop.point_at(-1e-17), loop.point_at(0)), 0, 1e-9);
}

// The four sides are equally long, so an eighth of the length is the middle of the first. A
// Catmull-Rom curve weighs the corners there by -1, 9, 9 and -1 sixteenths, which gives y = -200 /
// 16 = -12.5.
TEST(path, curves_through_its_points) {
    const std::array<vec2, 4> square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    const path loop(square);
    EXPECT_EQ(loop.point_at(0), vec2(0, 0));
    // Halfway along a side, it bulges out as far as the curve through the corners does.
    EXPECT_NEAR(point_distance(loop.point_at(loop.length() / 8), {50, -12.5}), 0, 1e-9);
}

TEST_F(room_test, a_path_is_followed_at_an_even_speed_and_goes_round_again) {
    const std::array<vec2, 4> square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    body& flyer = stage.make<body>(stage, placement{500, 500});
    // At this pace 200 frames make exactly one round, so the body must end where it began.
    const double pace = path(square).length() / 200;
    flyer.start_path(path(square), pace, path_origin::where_the_body_is);
    for (int step = 0; step < 200; ++step) {
        frame();
        ASSERT_NEAR(point_distance({}, flyer.displacement()), pace, 0.05);
        ASSERT_EQ(flyer.direction, point_direction(flyer.previous, flyer.position())) << "it faces the way it goes";
    }
    EXPECT_NEAR(point_distance(flyer.position(), {500, 500}), 0, 1e-6);
}

} // namespace fobby
