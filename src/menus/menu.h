#pragma once

#include "core/game.h"
#include "menus/save_names.h"

namespace fobby {

/// The backdrop of a menu screen, with its title and the selected save's name. It also restores the focus.
class menu final : public game_object {
public:
    explicit menu(fobby::game& game, std::string title = {}, picture image = picture::none);

    void room_start() override;
    void step() override;
    void draw(const viewport& view) const override;

    std::string title;
    picture image;
    save_name_list save_names;

private:
    void restore_focus();
    std::string save_caption() const;
    void draw_heading() const;
};

/// Opens the dialog that says so. A menu does this by itself for the first failure of a run.
void tell_save_failed(game& game);

} // namespace fobby
