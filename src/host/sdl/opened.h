#pragma once

#include <memory>
#include <string>

namespace fobby {

/// Something that a machine may refuse: either it is there, or a sentence for the player says why not.
template <class Thing>
struct opened {
    std::unique_ptr<Thing> value;
    std::string failure;

    explicit operator bool() const { return value != nullptr; }
    Thing* operator->() const { return value.get(); }
    Thing& operator*() const { return *value; }
};

} // namespace fobby
