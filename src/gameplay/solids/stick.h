#pragma once

#include "gameplay/world_object.h"

#include <vector>

namespace fobby {

/// A fallen log, with the stub of a twig on every length of it.
class stick final : public world_object {
public:
    stick(fobby::game& game, const placement& place);

    void room_start() override;
    void timer_fired(int timer) override;
    void draw(const viewport& view) const override;

    double top() const { return z + height; }

    double height;

private:
    void update_matrix();

    transform my_matrix;          // lays the log's long axis in place
    std::vector<transform> stubs; // along that axis
};

} // namespace fobby
