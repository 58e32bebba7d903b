#pragma once

#include "arguments.h"

#include <algorithm>

namespace fobby {

template <class Value>
struct named {
    std::string_view name;
    Value value;
};

/// The value called `name`. An unknown name is refused with the known ones, and gives the first value.
template <class Value, std::size_t Count>
Value look_up(const named<Value> (&table)[Count], std::string_view name, arguments& given) {
    const auto* const found = std::ranges::find(table, name, &named<Value>::name);
    if (found != std::end(table)) return found->value;
    std::string reason = "\"" + std::string(name) + "\" is not one of:";
    for (const named<Value>& each : table) reason.append(" ").append(each.name);
    given.refuse(reason);
    return table[0].value;
}

} // namespace fobby
