#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A list of listeners, called in the order they were added. Changes made during a call apply to the next one.
/// A listener's exception ends the call and reaches whoever raised the signal.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { Append(nullptr, std::move(listener)); }

    /// `action` is a member function or a lambda; it is dropped once the receiver is gone.
    template <class Receiver, class Action>
    void Add(Receiver* receiver, Action action) {
        Append(receiver, Weakly(receiver, std::move(action)));
    }

    /// Removes everything that this receiver added.
    void Remove(const Object* receiver) {
        Keep([&](const Entry& entry) { return entry.receiver.Get() != receiver; });
    }

    void Clear() { _entries.reset(); }
    bool Empty() const { return !_entries || _entries->empty(); }

    void operator()(Args... args) const {
        if (const auto snapshot = _entries) {
            for (const Entry& entry : *snapshot) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Ref<const Object> receiver;
        Listener listener;
    };

    void Append(Ref<const Object> receiver, Listener listener) {
        Keep([](const Entry& entry) { return entry.receiver || !entry.receiver.Identity(); });
        _entries->push_back({std::move(receiver), std::move(listener)});
    }

    /// Replaces the list instead of editing it, which leaves a running call its snapshot.
    template <class Predicate>
    void Keep(Predicate wanted) {
        auto kept = std::make_shared<std::vector<Entry>>();
        if (_entries) std::copy_if(_entries->begin(), _entries->end(), std::back_inserter(*kept), wanted);
        _entries = std::move(kept);
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

} // namespace engine
