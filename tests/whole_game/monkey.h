#pragma once

#include "scripted_game.h"

namespace fobby {

/// Does at random all that a player and a machine can do to a game.
class monkey {
public:
    monkey(scripted_game& play, std::uint64_t seed) : play(play), random(seed) {}

    /// Meddles for some frames, and fails the test if a player ever gets anywhere impossible.
    void meddle(int frames);
    /// The text with a few bytes changed, added, cut, or swapped for a figure that is hard to digest.
    std::string mangled(std::string text);

private:
    bool chance(int one_in) { return random.pick(one_in) == 0; }
    void use_keyboard();
    void use_pad();
    void use_pointer();
    void upset_machine();
    void check_players() const;

    scripted_game& play;
    random_source random;
};

/// How many seeds each random test tries: one, unless FOBBY_SEEDS asks for a long run.
int seeds_to_try();

} // namespace fobby
