#pragma once

#include "core/picture.h"
#include "host/host.h"

#include <map>

namespace fobby {

/// Loads each picture when it is first drawn. A room's first frame keeps what it draws of the last room's pictures and
/// lets go of the rest, so that a level holds none of the menus' large ones.
class picture_store {
public:
    explicit picture_store(host& machine) : machine(machine) {}

    /// Null for `picture::none`. A picture that cannot be loaded ends the game.
    const uploaded_texture* get(picture which, int frame = 0);
    void room_ended();
    /// Called after each frame. After a room's first, lets go of the last room's pictures that it did not draw, and
    /// says so.
    bool sweep();

private:
    struct entry {
        texture loaded;
        bool used = false;
    };

    host& machine;
    std::map<std::pair<picture, int>, entry> entries;
    bool sweep_due = false;
};

} // namespace fobby
