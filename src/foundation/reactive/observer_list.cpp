/*
 * Keeps subscribers in a shared vector and notifies them in the order they were added. Add returns
 * a token that erases the entry when disposed; it refers to the vector weakly, so it does not keep
 * the list alive. Entries whose receiver has been destroyed are skipped by Notify and swept out by
 * the next Add.
 */
#include "foundation/reactive/observer_list.h"

#include <algorithm>

namespace Core::Managers {

struct ObserverList::Entry {
    engine::Ref<const engine::Object> receiver;
    std::shared_ptr<Observer> observer;

    // Only an entry that was given a receiver can be orphaned; one without stays until it is
    // unsubscribed.
    bool IsOrphaned() const { return receiver.Identity() && !receiver; }
    bool operator==(const Entry& other) const {
        return observer == other.observer || (receiver == other.receiver && observer->CallsSameAs(*other.observer));
    }
};

/// Removes whatever equal observer is listed at the time, and may outlive the event.
class ObserverList::Unsubscriber final : public engine::IDisposable {
public:
    Unsubscriber(std::weak_ptr<std::vector<Entry>> observers, Entry observer)
        : _observers(std::move(observers)), _observer(std::move(observer)) {}

    void Dispose() override {
        if (const auto observers = _observers.lock()) std::erase(*observers, _observer);
    }

private:
    std::weak_ptr<std::vector<Entry>> _observers;
    Entry _observer;
};

Observer::~Observer() = default;
ObserverList::ObserverList() = default;
ObserverList::ObserverList(ObserverList&&) noexcept = default;
ObserverList::~ObserverList() = default;

Subscription ObserverList::Add(const engine::Object* receiver, Observer* observer) {
    const Entry entry{receiver, std::shared_ptr<Observer>(observer)};
    if (!_observers) _observers = std::make_shared<std::vector<Entry>>();
    std::erase_if(*_observers, [](const Entry& listed) { return listed.IsOrphaned(); });
    // Subscribing the same member function twice on one receiver lists it once, and disposing
    // either token removes it.
    if (std::find(_observers->begin(), _observers->end(), entry) == _observers->end()) _observers->push_back(entry);
    return {std::make_shared<Unsubscriber>(_observers, entry)};
}

void ObserverList::Notify(Delivery deliver, const void* arguments) const {
    if (!_observers) return;
    // The copied entries share ownership of their observers, so one that unsubscribes during the
    // walk stays alive and is still called in this round.
    for (const std::vector<Entry> snapshot = *_observers; const Entry& entry : snapshot) {
        if (entry.IsOrphaned()) continue;
        const auto pin = entry.receiver.Pin();
        deliver(*entry.observer, arguments);
    }
}

} // namespace Core::Managers
