/*
 * Carries out one player's steps in order, asking the current manoeuvre for a command each frame
 * and logging each step and flight. The index of the next step, the manoeuvre under way and the
 * frame count change together: finishing a step clears the manoeuvre, and carry_on begins a new
 * one and restarts the count. Two pilots meet by comparing how many meetings each has reached.
 */
#include "autopilot/pilot.h"

#include "gameplay/hud.h"

#include <charconv>

namespace fobby {
namespace {

constexpr int longest_step = 90; // seconds, besides any that it was told to wait

} // namespace

pilot::pilot(const player& me, const route& plan, const terrain& land, std::vector<std::string>& trace)
    : me(me), plan(plan), steps(plan.steps.at(me.index())), land(land), trace(trace) {}

command pilot::decide(const pilot* partner) {
    if (const std::optional<std::string> flight = flights.watch(me, land)) note("  " + *flight);
    situation now{me, partner ? &partner->me : nullptr, land, flights.sprang_from};

    // The next step takes over in the same frame, so that a chain loses no time.
    for (; !has_finished(); ++next) {
        command wanted = carry_on(now, partner);
        if (!wanted.failure.empty()) {
            return command::fail(name_of_step() + ": player " + std::to_string(me.number) + " at " +
                                 describe(me.feet()) + ": " + wanted.failure);
        }
        if (!wanted.is_done) return wanted;
        // The note must come before the index moves on, as it names the current step.
        note(name_of_step());
        under_way.reset();
        // A throw is shown only to the step that was under way, not to one begun later in this
        // frame.
        now.sprang_from = nullptr;
    }
    // After the last step this is begun once and then kept, so the player holds the place where
    // the route ended.
    if (!under_way) under_way = stand_by(now);
    return under_way->decide(now);
}

command pilot::carry_on(const situation& now, const pilot* partner) {
    const route_step& step = steps[next];
    if (!under_way) {
        under_way = begin_manoeuvre(step, next + 1 < steps.size() ? &steps[next + 1] : nullptr, now);
        frames_in_step = 0;
        if (step.what == intention::meet) ++meetings_reached;
    }
    // Returns before the frame count, so a meeting has no time limit here.
    if (step.what == intention::meet) return meeting_is_over(partner) ? command::done() : under_way->decide(now);
    if (++frames_in_step > land.frames_in(longest_step + step.seconds)) {
        return command::fail("no fair chance came in " + std::to_string(longest_step) + " seconds");
    }
    return under_way->decide(now);
}

// A player at a second meeting waits until the partner has reached two. A partner who has
// finished, or is absent, holds nobody up.
bool pilot::meeting_is_over(const pilot* partner) const {
    return !partner || partner->has_finished() || partner->meetings_reached >= meetings_reached;
}

std::string pilot::name_of_step() const {
    return plan.file + ":" + std::to_string(steps[next].line) + " " + steps[next].text;
}

void pilot::note(const std::string& what) {
    const hud& counts = *land.game.room.first<hud>();
    trace.push_back(format_seconds(counts.level_time) + "s\tplayer " + std::to_string(me.number) + "\tat " +
                    describe(me.feet()) + "\tjumps " + std::to_string(counts.jump_count) + "\torbs " +
                    std::to_string(counts.orbs_collected) + "/" + std::to_string(counts.orbs_level) + "\t" + what);
}

std::string format_seconds(double seconds) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), seconds, std::chars_format::fixed, 2).ptr};
}

} // namespace fobby
