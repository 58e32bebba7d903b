/*
 * Makes a menu button out of a setting, which tells it how to read, change, store and show one
 * value. A press steps the value within the setting's range, applies it and stores it. The refresh
 * reads the value from the preferences again to redo the caption and the bar.
 */
#include "menus/value_button.h"

#include "core/settings.h"
#include "core/strings.h"

namespace fobby {
namespace {

/// As exact as a save is. Without it, steps of a tenth would drift past the ends of their range.
double to_hundredths(double value) {
    return std::round(value * 100) / 100;
}

// In a range of 0 to 1 with steps of 0.1, 0.9 gives 1, and 1 gives 1.1, which is past the end and
// wraps to 0.
double after(double value, const value_range& range) {
    const double next = to_hundredths(value + range.step);
    return next > range.most ? range.least : next;
}

double before(double value, const value_range& range) {
    const double previous = to_hundredths(value - range.step);
    return previous < range.least ? range.most : previous;
}

button_action stepping(game& game, const setting& which, double (*step)(double, const value_range&)) {
    // The setting is captured by copy, so the caller's own may be a temporary, but the text behind
    // its key must outlive the button.
    return [&game, which, step] {
        const double value = step(which.get(game.preferences), which.range);
        which.set(game, value);
        store_setting(game, which.key, value);
        return outcome::stayed;
    };
}

void show_value(const game& game, const setting& which, button& item) {
    const double value = to_hundredths(which.get(game.preferences));
    item.text = game.texts(which.caption, which.shown(game.texts, value));
    if (item.has_arrows()) item.bar = (value - which.range.least) / (which.range.most - which.range.least);
}

} // namespace

std::string as_number(const texts& /*language*/, double value) {
    return number_text(value);
}

std::string as_on_or_off(const texts& language, double value) {
    return language(value > 0 ? str_on : str_off);
}

button& add_value_button(game& game, const setting& which) {
    button_description item{.image = which.image,
                            .action = stepping(game, which, after),
                            .refresh = [&game, which](button& shown) { show_value(game, which, shown); }};
    // With only two values, such as 0 and 1, stepping back would land where stepping on does.
    // There 0 + 1 < 1 is false, so no left action is set.
    if (which.range.least + which.range.step < which.range.most) item.left_action = stepping(game, which, before);
    return add_button(game, std::move(item));
}

} // namespace fobby
