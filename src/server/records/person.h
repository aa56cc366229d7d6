#pragma once

#include "engine/core/json_mapping.h"

namespace Core::Managers {

/// A set of small numbers, 32 to a word, lowest bit first.
struct BitMask : std::vector<int> {
    static constexpr int _bitsPerInt = 32;

    bool Contains(int item) const {
        if (item < 0 || item / _bitsPerInt >= std::ssize(*this)) return false;
        return (at(item / _bitsPerInt) >> item % _bitsPerInt & 1) != 0;
    }
};

/// The cosmetics of one kind that a player owns, and the one in use.
struct InventoryUnit {
    int id = 0;
    BitMask mask;
    JSON_FIELDS(InventoryUnit, id, mask)

    bool Contains(int item) const { return mask.Contains(item); }
};

struct Person {
    InventoryUnit avatars;
    InventoryUnit borders;
    JSON_FIELDS(Person, avatars, borders)
};

} // namespace Core::Managers
