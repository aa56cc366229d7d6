#pragma once

namespace Common::Windows::Lootbox {

/// One thing that a reward window or a lootbox shows.
struct Reward {
    /// The key of its looks in the reward catalog.
    int Id = 0;
    float Amount = 0;

    bool operator==(const Reward&) const = default;
};

} // namespace Common::Windows::Lootbox
