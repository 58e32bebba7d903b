/*
 * Saves a picture of a level from a camera placed by the caller. The arguments are checked before
 * a display is opened, and the exit status is 1 if the level cannot be opened, otherwise that of
 * save.
 */
#include "commands.h"
#include "views/studio.h"

namespace fobby {

int view_command(arguments& given) {
    const vec2 size = given.size_option("--size", usual_window);
    const int level = given.whole("the level", 1, level_count);
    const std::string file = given.word("the picture's file");
    // Braces evaluate their items from left to right, so the six numbers are read in the order
    // written; the arguments of an ordinary call would not promise that.
    const viewpoint from{
        {given.number("x"), given.number("y"), given.number("z")},
        {given.number("the target's x"), given.number("the target's y"), given.number("the target's z")}};
    if (vec2(from.eye) == vec2(from.target)) given.refuse("a camera cannot look straight up or down");
    if (!given.finish()) return complain(given.fault(), bad_usage);

    return with_display(size, [&](offscreen_display& display) {
        studio set(display, size);
        return set.open_level(level) ? save(set.free_shot(from, size), file) : 1;
    });
}

} // namespace fobby
