#pragma once

#include "menus/button.h"

namespace fobby {

/// Exports the selected save to a backup file, or imports one over it, through Android's file picker.
class save_transfer final : public game_object {
public:
    using game_object::game_object;

    /// Both are the action of the button that is being pressed.
    outcome request_export();
    outcome request_import();

    void timer_fired(int timer) override;

private:
    enum timer { import_answered, export_answered };

    void await(timer answer);

    handle<button> asked_by; // empty unless it had the focus
    bool old_key_nav = false;
};

} // namespace fobby
