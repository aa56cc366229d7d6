#pragma once

#include "engine/prelude.h"

namespace Core::Quests::Tools {

/// The rows that a list panel has spawned, in order.
template <class T>
class Units {
public:
    const std::vector<Ref<T>>& Collection() const { return _collection; }

    void Add(Ref<T> row) {
        if (std::ranges::find(_collection, row) == _collection.end()) _collection.push_back(std::move(row));
    }
    void AddRange(const std::vector<Ref<T>>& rows) {
        for (const auto& row : rows) Add(row);
    }
    void Destroy(Ref<T> row) {
        if (std::erase(_collection, row) > 0) Remove(row);
    }
    void Clear() {
        for (const auto& row : std::exchange(_collection, {})) Remove(row);
    }

private:
    /// Hidden at once, so that it never shares a frame with its replacement.
    static void Remove(const Ref<T>& row) {
        if (!row) return;
        row->SetActive(false);
        row->Node().Destroy();
    }

    std::vector<Ref<T>> _collection;
};

} // namespace Core::Quests::Tools
