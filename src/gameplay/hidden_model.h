#pragma once

#include "gameplay/miniatures.h"
#include "gameplay/world_object.h"

namespace fobby {

/// A miniature for the gallery, turning in a burst of light. Its `z` is the height of its centre.
class hidden_model final : public world_object {
public:
    hidden_model(fobby::game& game, const placement& place);

    void room_start() override { figure = miniature_of(item); }
    void step() override;
    void draw(const viewport& view) const override;

    model_id item = model_id::fobby;

private:
    void draw_shine(vec3 eye) const;
    transform turning() const;

    miniature figure;
};

} // namespace fobby
