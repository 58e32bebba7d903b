#include "core/capabilities.h"
#include "core/room_change.h"
#include "core/settings.h"
#include "core/strings.h"
#include "input/menu_navigation.h"
#include "menus/dialog.h"
#include "menus/screens/screens.h"

namespace fobby {
namespace {

constexpr int logo_frames = 240;
constexpr int language_delay = 2;
constexpr double least_logo_side = 345;
constexpr double screens_per_logo = 2.27;

constexpr std::array menu_tracks{sound::snd_music_1_1,   sound::snd_music_1_2, sound::snd_music_2_1,
                                 sound::snd_music_3_1,   sound::snd_music_3_2, sound::snd_music_4_2,
                                 sound::snd_music_3_rain};

/// Shows the maker's logo for a while. At the very first start it asks for the language before that.
class company_logo final : public game_object {
public:
    using game_object::game_object;

    void room_start() override {
        if (language_known()) {
            set_timer(move_on, logo_frames);
        } else {
            set_timer(ask_language, language_delay);
        }
    }

    void timer_fired(int timer) override {
        if (timer == ask_language) open_language_dialog();
        if (timer == start_showing) set_timer(move_on, logo_frames);
        if (timer == move_on && !game.pause_state.pause_for_transition) go_to_title();
    }

    void pointer_released() override { skip(); }

    void step() override {
        // What the window lets go of as it loses the focus is nobody's answer, and quitting cannot be taken back.
        if (game.host.window().is_suspended()) return;
        if (navigate_skip(game)) skip();
        if (navigate_quit_game(game)) game.quit_game();
    }

    void draw(const viewport& /*view*/) const override {
        if (!language_known()) return;
        const display_metrics& display = game.display_metrics;
        const double side = std::max(least_logo_side, std::min(display.width, display.height) / screens_per_logo);
        game.canvas.draw_picture(picture::maker_logo, rectangle::around(display.screen().centre(), vec2(side)));
    }

private:
    enum timer { move_on, ask_language, start_showing };

    bool language_known() const { return game.texts.is_spanish != texts::not_chosen; }

    void skip() {
        if (timer_left(move_on) > 1) set_timer(move_on, 1);
    }

    void open_language_dialog() {
        open_dialog(game, {.title = std::string(str_language_title),
                           .answers = {{std::string(str_english), [this] { return answer(false); }},
                                       {std::string(str_spanish), [this] { return answer(true); }}}});
    }

    /// The logo's time starts a frame later, so that the release which answers does not also skip it.
    outcome answer(bool spanish) {
        choose_language(game, spanish);
        dismiss_dialog(game);
        set_timer(start_showing, 1);
        return outcome::stayed;
    }

    void go_to_title() {
        change_room(game, room_id::title_screen);
        game.mixer.play_music(menu_tracks.at(game.random.pick(menu_tracks.size())));
    }
};

} // namespace

void build_company_logo(game& game) {
    game.make<company_logo>();
    set_cursor_visible(game.host, game.input_state, true);
}

} // namespace fobby
