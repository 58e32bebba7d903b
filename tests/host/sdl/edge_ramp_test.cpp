/*
 * Sends constant, loud stereo sound through the ramp and checks that the level moves in small
 * steps whenever it opens, closes or changes gain. `through` plays the sound in buffers of a
 * chosen size, and `largest_step` finds the steepest jump, which the tests hold against `gentle`.
 * The ramp keeps its place between calls, so a later call carries on from the level where the one
 * before ended.
 */
#include "host/sdl/edge_ramp.h"

#include <gtest/gtest.h>

#include <vector>

namespace fobby {
namespace {

constexpr std::int16_t loud = 20000;

/// Stereo frames at full level, as the device would hand them over, split into buffers of `buffer` frames.
std::vector<std::int16_t> through(edge_ramp& ramp, int frames, int buffer = 64) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2, loud);
    const auto step = static_cast<std::size_t>(buffer) * 2;
    for (std::size_t at = 0; at < samples.size(); at += step) {
        // The last buffer may be shorter: 100 frames in buffers of 64 go through as 64 and then
        // 36.
        ramp.apply(std::span(samples).subspan(at, std::min(step, samples.size() - at)), 2);
    }
    return samples;
}

/// The largest change from one sample of a channel to its next, counting the one from the level before.
int largest_step(const std::vector<std::int16_t>& samples, int before) {
    int largest = 0;
    // Starting from the level before catches a jump at the join between two calls, which the
    // samples alone would not show.
    int last = before;
    for (std::size_t at = 0; at < samples.size(); at += 2) {
        EXPECT_EQ(samples[at], samples[at + 1]) << "the channels went apart at frame " << at / 2;
        largest = std::max(largest, std::abs(samples[at] - last));
        last = samples[at];
    }
    return largest;
}

// The step of an even rise from silence to `loud`, plus one for the remainder that the integer
// division drops. Were the ramp 256 frames long, 20000 / 256 would give 78 and the limit would be
// 79.
constexpr int gentle = loud / edge_ramp::frames + 1;

TEST(edge_ramp, opens_from_silence_over_a_few_milliseconds_and_then_leaves_the_sound_alone) {
    edge_ramp ramp;
    ramp.reset();
    const std::vector<std::int16_t> samples = through(ramp, 3 * edge_ramp::frames);
    EXPECT_LE(largest_step(samples, 0), gentle);
    EXPECT_LT(samples[0], gentle);
    // The channels alternate, so this index is the left sample of the ramp's last frame.
    EXPECT_EQ(samples[2 * std::size_t{edge_ramp::frames - 1}], loud) << "open after its last frame";
    EXPECT_EQ(samples.back(), loud);
}

TEST(edge_ramp, closes_to_silence_and_opens_again_however_the_buffers_fall) {
    for (const int buffer : {1, 64, 1024}) {
        edge_ramp ramp;
        ramp.reset();
        // Opens the ramp fully, so that closing starts from `loud`, the level handed to
        // `largest_step` below.
        through(ramp, edge_ramp::frames);
        ramp.set_open(false);
        const std::vector<std::int16_t> closing = through(ramp, 2 * edge_ramp::frames, buffer);
        EXPECT_LE(largest_step(closing, loud), gentle) << "buffers of " << buffer;
        EXPECT_EQ(closing.back(), 0) << "buffers of " << buffer;
        EXPECT_EQ(through(ramp, buffer, buffer).back(), 0) << "a closed ramp lets nothing through";

        ramp.set_open(true);
        const std::vector<std::int16_t> opening = through(ramp, 2 * edge_ramp::frames, buffer);
        EXPECT_LE(largest_step(opening, 0), gentle) << "buffers of " << buffer;
        EXPECT_EQ(opening.back(), loud);
    }
}

TEST(edge_ramp, eases_a_change_of_gain_however_the_buffers_fall) {
    for (const int buffer : {1, 64, 1024}) {
        edge_ramp ramp;
        ramp.reset(0.5);
        EXPECT_EQ(through(ramp, 2 * edge_ramp::frames, buffer).back(), loud / 2) << "buffers of " << buffer;

        // The fade starts at half level and has to reach silence within one ramp length.
        ramp.set_gain(0);
        const std::vector<std::int16_t> fading = through(ramp, edge_ramp::frames, buffer);
        EXPECT_LE(largest_step(fading, loud / 2), gentle) << "buffers of " << buffer;
        EXPECT_EQ(fading.back(), 0) << "buffers of " << buffer;

        ramp.set_gain(1);
        const std::vector<std::int16_t> rising = through(ramp, 2 * edge_ramp::frames, buffer);
        EXPECT_LE(largest_step(rising, 0), gentle) << "buffers of " << buffer;
        EXPECT_EQ(rising.back(), loud) << "buffers of " << buffer;
    }
}

} // namespace
} // namespace fobby
