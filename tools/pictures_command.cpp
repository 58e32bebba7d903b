/*
 * Renders the game's own pictures of levels, fov settings and models, and saves them to the assets
 * folder. The words given choose the groups, and no words mean all three. Each picture adds its
 * status with `|=`, so one that fails does not stop the others but still shows in the exit status.
 */
#include "commands.h"
#include "menus/dialog.h"
#include "menus/model_catalogue.h"
#include "views/model_icon.h"
#include "views/studio.h"

namespace fobby {
namespace {

constexpr vec2 level_picture_size{256, 256};
constexpr vec2 fov_picture_size{512, 384};
constexpr vec2 model_icon_size{192, 192};
// Level and fov pictures are drawn three times as wide and high as they are saved, which smooths
// their edges: a level is drawn at 768 by 768 for 256 by 256.
constexpr double oversampling = 3;
constexpr int camera_settling_frames = 10;

// Must stay in order of rising fov, as `render_fovs` counts up by one from `lowest_fov`: -2, -1,
// 0, 1, 2.
constexpr std::array fov_pictures{picture::fov_lowest, picture::fov_low, picture::fov_medium, picture::fov_high,
                                  picture::fov_highest};
constexpr double lowest_fov = -2;

/// The build's assets folder links to the project's own pictures.
int store(const snapshot& taken, picture id, vec2 size, bool with_alpha = false) {
    return save(taken, std::string(FOBBY_ASSETS_DIR) + "/" + picture_path(id), {size, with_alpha});
}

int render_level(offscreen_display& display, int level) {
    studio set(display, usual_window);
    if (!set.open_level(level)) return 1;
    const snapshot taken = set.free_shot(set.postcard(), level_picture_size * oversampling);
    // Levels count from 1 and their pictures from 0.
    return store(taken, level_picture(level - 1), level_picture_size);
}

int render_levels(offscreen_display& display, const std::vector<int>& levels) {
    int status = 0;
    for (const int level : levels) status |= render_level(display, level);
    return status;
}

/// A fresh game for each, so that nothing but the angle differs.
int render_fov(offscreen_display& display, picture id, double fov) {
    studio set(display, fov_picture_size * oversampling);
    if (!set.open_level(1)) return 1;
    set.game.preferences.fov = fov;
    dismiss_dialog(set.game);
    // The frames run after the fov is set and the dialog is gone, so that the camera has settled
    // on the new angle before the shot.
    set.run(camera_settling_frames);
    set.hide_overlays();
    return store(set.shot(), id, fov_picture_size);
}

int render_fovs(offscreen_display& display) {
    int status = 0;
    for (double fov = lowest_fov; const picture id : fov_pictures) status |= render_fov(display, id, fov++);
    return status;
}

// One studio serves all the models. Their icons are saved with alpha, unlike the other pictures.
int render_models(offscreen_display& display) {
    studio set(display, usual_window);
    int status = 0;
    for (const model_id model : all_models) {
        status |= store(model_icon(set, model), model_catalogue(model).icon, model_icon_size, true);
    }
    return status;
}

} // namespace

int pictures_command(arguments& given) {
    // Has to be asked before the flags are read, because reading them takes words away.
    const bool all = given.is_empty();
    const bool with_fovs = given.flag("fov") || all;
    const bool with_models = given.flag("models") || all;
    const bool with_levels = given.flag("levels") || all;
    // Level numbers are read only along with `levels`; otherwise they are left over and `finish()`
    // refuses them.
    const std::vector<int> levels = with_levels ? given.levels() : std::vector<int>();
    if (!given.finish()) return complain(given.fault(), bad_usage);

    return with_display(usual_window, [&](offscreen_display& display) {
        int status = render_levels(display, levels);
        if (with_fovs) status |= render_fovs(display);
        if (with_models) status |= render_models(display);
        return status;
    });
}

} // namespace fobby
