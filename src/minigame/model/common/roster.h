#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// The components of one kind that are in play, in the order they joined.
template <class T>
class Roster {
public:
    static void Join(T& member) { Members().emplace_back(member); }
    static void Leave(T& member) { std::erase(Members(), Ref<T>(member)); }

    /// The live list: copy it before a loop that changes the board.
    static const std::vector<Ref<T>>& All() { return Members(); }
    static int Count() { return static_cast<int>(Members().size()); }

    template <class Test>
    static bool Any(Test test) {
        return std::ranges::any_of(Members(), [&](const Ref<T>& member) { return test(*member); });
    }

    static std::vector<Vec3> PositionsOfLevel(int level) {
        std::vector<Vec3> positions;
        for (const Ref<T>& member : Members()) {
            if (member->GetLevel() == level) positions.push_back(member->Node().Position());
        }
        return positions;
    }

private:
    static std::vector<Ref<T>>& Members() { return Global<Roster>()._members; }

    std::vector<Ref<T>> _members;
};

} // namespace Emberfold
