#pragma once

#include <cstdint>

namespace fobby {

/// SplitMix64. Unlike the standard distributions, it gives the same numbers for a seed with every compiler.
class random_source {
public:
    explicit random_source(std::uint64_t seed) : state(seed) {}

    /// 0 <= r < limit.
    double below(double limit) { return static_cast<double>(next() >> 11U) * 0x1p-53 * limit; }
    double between(double low, double high) { return low + below(high - low); }
    /// One of 0 to count - 1.
    int pick(int count) { return static_cast<int>(below(count)); }

    template <class Value>
    Value either(Value one, Value other) {
        return pick(2) == 0 ? one : other;
    }

private:
    std::uint64_t next() {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15U;
        mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
        return mixed ^ (mixed >> 31U);
    }

    std::uint64_t state;
};

} // namespace fobby
