#pragma once

#include "core/picture.h"
#include "host/host.h"

#include <map>

namespace fobby {

/// Loads each picture when it is first drawn, and lets go of it once a whole room has passed without it.
class picture_store {
public:
    explicit picture_store(host& machine) : machine(machine) {}

    /// Null for `picture::none`. A picture that cannot be loaded ends the game.
    const uploaded_texture* get(picture which, int frame = 0);
    void room_ended();

private:
    struct entry {
        texture loaded;
        bool used = false;
    };

    host& machine;
    std::map<std::pair<picture, int>, entry> entries;
};

} // namespace fobby
