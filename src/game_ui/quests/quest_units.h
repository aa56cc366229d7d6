#pragma once

#include <algorithm>

#include "foundation/objects/object_extentions.h"
#include "state/quests/quests_manager.h"

/// The widgets that stand for active quests, one each, in the order they were added.
template <class Unit>
class QuestUnits {
public:
    using Key = UnitPtr<QuestsManager::Quest>;

    Ref<Unit> Find(const Key& quest) const {
        const auto found = std::ranges::find(_entries, quest, &Entry::quest);
        return found != _entries.end() ? found->unit : nullptr;
    }

    void Add(Key quest, Ref<Unit> unit) { _entries.push_back({std::move(quest), std::move(unit)}); }

    /// Destroys the quest's unit, if it has one.
    void Remove(const Key& quest) {
        ObjectExtentions::TryDestroySceneObject(Find(quest));
        std::erase_if(_entries, [&](const Entry& entry) { return entry.quest == quest; });
    }

    void Clear() {
        for (const Entry& entry : std::exchange(_entries, {})) ObjectExtentions::TryDestroySceneObject(entry.unit);
    }

    /// Puts the highest priority first on screen.
    void Sort() const {
        std::vector<Entry> sorted = _entries;
        std::ranges::stable_sort(sorted, std::greater(), [](const Entry& entry) { return entry.unit->SortPriority(); });
        for (int place = 0; const Entry& entry : sorted) entry.unit->Node().SetSiblingIndex(place++);
    }

private:
    struct Entry {
        Key quest;
        Ref<Unit> unit;
    };

    std::vector<Entry> _entries;
};
