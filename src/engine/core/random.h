#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace engine {

/// A small generator whose sequence depends on its seed alone. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// The run's generator, which the Runtime seeds.
    static Random& Shared();

    uint64_t Next();
    /// Without the upper bound; an empty range gives the lower one.
    int Range(int min, int maxExclusive);
    /// With both ends.
    float Range(float min, float max);
    /// From 0 to 1, with both ends.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    /// Evenly through the ball's volume.
    Vec3 InsideUnitSphere();

    template <class List>
    const auto& Pick(const List& list) {
        if (std::empty(list)) throw InvalidOperationError("There is nothing to pick from");
        return list[Next() % std::size(list)];
    }

    template <class List>
    void Shuffle(List& list) {
        for (size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[Next() % left]);
    }

private:
    uint64_t _state;
};

/// Unpredictable bits from the system, whatever the run's seed.
uint64_t SecureRandom();
/// A version 4 GUID in lower case with dashes, made of SecureRandom bits.
std::string NewGuid();

} // namespace engine
