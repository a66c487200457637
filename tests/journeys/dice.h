#pragma once

#include <iterator>
#include <random>

namespace test {

/// Random choices that follow from a seed.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) { return generator_() % count; }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(generator_); }
    bool chance(double probability) { return between(0, 1) < probability; }

    /// For dice of their own.
    unsigned seed() { return static_cast<unsigned>(generator_()); }

    /// `items` must not be empty.
    auto oneOf(const auto& items) {
        return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(below(std::size(items))));
    }

private:
    std::mt19937 generator_;
};

}  // namespace test
