/*
 * Builds the display screen: a column of setting rows, with a picture beside it that previews the
 * field of view. The rows come from constant records that read and write the preferences, and the
 * fullscreen and frame rate records also pass the new value on to the host at once. Which rows
 * appear depends on the device, and their number decides the row height. The field of view row has
 * its refresh wrapped, so that its angles and the preview follow each change.
 */
#include "core/capabilities.h"
#include "core/strings.h"
#include "menus/layout.h"
#include "menus/menu.h"
#include "menus/menu_image.h"
#include "menus/screens/screens.h"
#include "menus/value_button.h"

namespace fobby {
namespace {

// The rows are centred on this x, while the preview spans 700 to 700 + 256 = 956. Moving or
// widening one side means checking the other.
constexpr double column_middle = 370;
constexpr int most_full_rows = 6;
constexpr vec2 squeezed_row{layout::row_size.x, 72};
constexpr double preview_left = 700;
constexpr vec2 preview_size{256, 192};

// The picture settings are stored as 0 to 9 but shown around this step: 0 reads as -5, 5 as 0 and
// 9 as 4.
constexpr int neutral_step = 5;

struct fov_step {
    double fov;
    phrase word;
    picture preview;
};

constexpr fov_step medium_fov{0, str_medium, picture::fov_medium};
constexpr std::array<fov_step, 4> other_fovs{{
    {-2, str_lowest, picture::fov_lowest},
    {-1, str_low, picture::fov_low},
    {1, str_high, picture::fov_high},
    {2, str_highest, picture::fov_highest},
}};

// The comparison is exact, which suits a field moved in whole steps: -1 finds the low entry. Any
// value outside the table, 0 among them, gives medium_fov. The result refers to a constant, so
// callers may keep the reference.
const fov_step& step_of(double fov) {
    const auto* found = std::ranges::find(other_fovs, fov, &fov_step::fov);
    return found != other_fovs.end() ? *found : medium_fov;
}

// The field is a template argument so that the lambdas can reach it without capturing anything,
// and one function can describe all three picture settings.
template <int preferences::*Field>
constexpr setting picture_setting(phrase caption, picture image, std::string_view key) {
    return {
        .caption = caption,
        .image = image,
        .key = key,
        .range = {0, 9},
        .shown = [](const texts& /*language*/, double value) { return number_text(value - neutral_step); },
        .get = [](const preferences& now) -> double { return now.*Field; },
        .set = [](game& game, double value) { game.preferences.*Field = static_cast<int>(value); },
    };
}

constexpr std::array picture_settings{
    picture_setting<&preferences::brightness>(str_brightness, picture::brightness, "Brightness"),
    picture_setting<&preferences::contrast>(str_contrast, picture::contrast, "Contrast"),
    picture_setting<&preferences::saturation>(str_saturation, picture::saturation, "Saturation"),
};

void set_fullscreen(game& game, double value) {
    game.preferences.fullscreen = value > 0;
    game.host.window().set_fullscreen(game.preferences.fullscreen);
}

void set_max_fps(game& game, double value) {
    game.preferences.max_fps = static_cast<int>(value);
    game.host.set_frame_cap(game.preferences.max_fps);
}

constexpr setting fullscreen{
    .caption = str_fullscreen,
    .image = picture::fullscreen,
    .key = "Fullscreen",
    .shown = [](const texts& language, double value) { return language(value > 0 ? str_enabled : str_disabled); },
    .get = [](const preferences& now) -> double { return now.fullscreen; },
    .set = set_fullscreen,
};

// From 30 to 60 in steps of 30 leaves two choices.
constexpr setting max_frame_rate{
    .caption = str_max_frame_rate,
    .image = picture::max_frame_rate,
    .key = "MaxFPS",
    .range = {30, 60, 30},
    .get = [](const preferences& now) -> double { return now.max_fps; },
    .set = set_max_fps,
};

constexpr setting frame_rate_counter{
    .caption = str_display_frame_rate,
    .image = picture::display_frame_rate,
    .key = "DisplayFPS",
    .shown = as_on_or_off,
    .get = [](const preferences& now) -> double { return now.display_fps; },
    .set = [](game& game, double value) { game.preferences.display_fps = value > 0; },
};

constexpr setting field_of_view{
    .caption = str_fov,
    .image = picture::field_of_view,
    .key = "FOV",
    .range = {-2, 2},
    .shown = [](const texts& language, double value) { return language(step_of(value).word); },
    .get = [](const preferences& now) { return now.fov; },
    .set = [](game& game, double value) { game.preferences.fov = value; },
};

std::string view_angles(const game& game) {
    const double vertical = game.preferences.view_angle();
    // The width of the view grows with the tangent of half the angle, not with the angle itself,
    // so the ratio is applied between tan and atan. A vertical 60 at a ratio of 16:9 gives 2 *
    // atan(0.577 * 1.778), about 91 degrees, where plain multiplication would give 107.
    const double horizontal = 2 * degrees(std::atan(std::tan(radians(vertical / 2)) * game.display_metrics.ratio));
    std::string vertical_text = number_text(vertical);
    // A half degree loses its last zero, so "67.50" becomes "67.5". The test looks for a point, so
    // it runs before the text goes through spanish_decimals.
    if (vertical_text.ends_with(".50")) vertical_text.pop_back();
    return game.texts(str_fov_calculated, std::round(horizontal), game.texts.spanish_decimals(vertical_text));
}

void set_fov_text(const game& game, button& row, menu_image& preview) {
    row.text_2 = view_angles(game);
    preview.image = step_of(game.preferences.fov).preview;
}

/// The picture stands on a level with the row that changes it.
void add_preview(game& game, button& row) {
    // The bottom edges meet: a row that ends at 500 puts the top of the picture at 500 - 192 =
    // 308. The row must therefore have its final box before this function is called.
    const vec2 corner{preview_left, row.box.y2 - preview_size.y};
    auto& preview = game.make<menu_image>(step_of(game.preferences.fov).preview, rectangle::at(corner, preview_size));
    preview.framed = true;
    // The row's earlier refresh is copied into the new one and called first; without it the row
    // would stop showing its own value. The preview is held by reference and must live as long as
    // the row.
    row.refresh = [&game, &preview, show_value = row.refresh](button& self) {
        show_value(self);
        set_fov_text(game, self, preview);
    };
}

} // namespace

void build_settings_display(game& game) {
    game.make<menu>(game.texts(str_display_settings), picture::display);
    if (fog_shader_available(game.host)) {
        for (const setting& each : picture_settings) add_value_button(game, each);
    }
    if (device_is_windowed(game.host)) add_value_button(game, fullscreen);
    add_value_button(game, max_frame_rate);
    add_value_button(game, frame_rate_counter);
    button& fov_row = add_value_button(game, field_of_view);

    // With the three picture rows and fullscreen there are seven rows, one too many for the full
    // height. The count is taken before Back is made, since Back is a button too and would raise
    // it.
    const bool crowded = game.room.count<button>() > most_full_rows;
    arrange_in_one_column(game, crowded ? squeezed_row : layout::row_size, column_middle);
    add_preview(game, fov_row);
    button& back = add_back_button(game, go_back_to(game, room_id::settings));
    // Back is given a box of its own, to stand under the rows at column_middle.
    back.box = grid{.top = layout::bottom_row, .cell = layout::row_size, .middle = column_middle}[0];
}

} // namespace fobby
