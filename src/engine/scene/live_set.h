#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/core/object.h"

namespace engine {

/// The enabled components of one kind, in the order they were enabled. A component holds a LiveSet<T>::Seat, takes
/// it when it is enabled and leaves it when it is disabled; both cost next to nothing.
template <class T>
class LiveSet {
public:
    class Seat {
    public:
        void Take(T& owner) {
            auto& entries = Global<LiveSet>()._entries;
            if (entries.size() == entries.capacity()) Global<LiveSet>().Compact();
            _taken = std::make_shared<Ref<T>>(owner);
            entries.push_back(_taken);
        }
        void Leave() {
            if (_taken) *std::exchange(_taken, nullptr) = nullptr;
        }

    private:
        std::shared_ptr<Ref<T>> _taken;
    };

    /// The visitor may enable and disable members; those it enables are visited too.
    template <class Visitor>
    static void ForEach(Visitor visit) {
        LiveSet& set = Global<LiveSet>();
        set.Compact();
        ++set._visits;
        for (size_t i = 0; i < set._entries.size(); ++i) {
            if (T* member = set._entries[i]->Get()) visit(*member);
        }
        --set._visits;
    }

private:
    void Compact() {
        if (_visits == 0) std::erase_if(_entries, [](const auto& entry) { return !*entry; });
    }

    std::vector<std::shared_ptr<Ref<T>>> _entries;
    int _visits = 0;
};

} // namespace engine
