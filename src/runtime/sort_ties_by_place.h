#pragma once

#include <algorithm>
#include <functional>

namespace fobby {

/// Sorts `list` by `key` in `order`, and those of equal key by their `place`, lowest first: what a stable sort gives
/// when each entry's place is where it was added. A stable sort would ask the heap for a buffer every time, and the
/// lists that are sorted so are sorted every frame.
template <class List, class Order, class Key>
void sort_ties_by_place(List& list, Order order, Key key) {
    std::ranges::sort(list, [&](const auto& a, const auto& b) {
        const auto key_a = std::invoke(key, a);
        const auto key_b = std::invoke(key, b);
        return order(key_a, key_b) || (!order(key_b, key_a) && a.place < b.place);
    });
}

} // namespace fobby
