#include "commands.h"
#include "views/studio.h"

namespace fobby {
namespace {

constexpr vec2 level_picture_size{256, 256};
constexpr double oversampling = 3;

/// The build's assets folder links to the project's own pictures.
int store(const snapshot& taken, picture id, vec2 size) {
    return save(taken, std::string(FOBBY_ASSETS_DIR) + "/" + picture_path(id), {.size = size});
}

int render_level(offscreen_display& display, int level) {
    studio set(display, usual_window);
    if (!set.host.read_asset(level_asset(level_room(level - 1)))) return 0;
    if (!set.open_level(level)) return 1;
    return store(set.free_shot(set.postcard(), level_picture_size * oversampling), level_picture(level - 1),
                 level_picture_size);
}

} // namespace

int pictures_command(arguments& given) {
    given.flag("levels");
    const std::vector<int> levels = given.levels();
    if (!given.finish()) return complain(given.fault(), bad_usage);

    return with_display(usual_window, [&](offscreen_display& display) {
        int status = 0;
        for (const int level : levels) status |= render_level(display, level);
        return status;
    });
}

} // namespace fobby
