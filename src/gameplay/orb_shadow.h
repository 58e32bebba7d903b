#pragma once

#include "core/draw_depth.h"
#include "gameplay/orb.h"

namespace fobby {

/// The shadow of an orb over ice, which has to be drawn after the ice and so apart from the orb.
class orb_shadow final : public game_object {
public:
    orb_shadow(fobby::game& game, orb& caster) : game_object(game), my_orb(caster) { depth = draw_depth::orb_shadows; }

    void after_step() override {
        if (!my_orb) destroy();
    }
    void draw(const viewport& view) const override {
        if (my_orb && my_orb->visible && my_orb->seen_in(view)) my_orb->draw_shadow();
    }

private:
    handle<orb> my_orb;
};

} // namespace fobby
