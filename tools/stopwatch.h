/*
 * Times a callable in fractional milliseconds on the steady clock, which changes to the system
 * time cannot disturb.
 */
#pragma once

#include <chrono>

namespace fobby {

double milliseconds_for(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace fobby
