#pragma once

#include "runtime/instance.h"

#include <iterator>
#include <vector>

namespace fobby {

using instance_list = std::vector<instance*>;

/// The living instances of a kind, in the order they were made. Making and destroying instances during a walk is
/// safe: it covers those that there were when it began, less any that die before their turn.
template <class Kind>
class kind_range {
public:
    class iterator {
    public:
        using value_type = Kind;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(const instance_list& list) : list(&list), stop(list.size()) { skip_dead(); }

        Kind& operator*() const { return *static_cast<Kind*>((*list)[place]); }
        iterator& operator++() {
            ++place;
            skip_dead();
            return *this;
        }
        iterator operator++(int) {
            const iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return place == other.place; }
        bool operator==(std::default_sentinel_t /*end*/) const { return place == stop; }

    private:
        void skip_dead() {
            while (place < stop && !(*list)[place]->is_alive()) ++place;
        }

        const instance_list* list = nullptr;
        std::size_t place = 0;
        std::size_t stop = 0;
    };

    explicit kind_range(const instance_list& list) : list(&list) {}

    iterator begin() const { return iterator(*list); }
    std::default_sentinel_t end() const { return {}; }

private:
    const instance_list* list;
};

} // namespace fobby
