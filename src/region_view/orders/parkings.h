#pragma once

#include <deque>

#include "foundation/reactive/eventable_dictionary.h"
#include "region_view/orders/parking.h"

/// Hands the bays of one building to its queues.
class Parkings : public Component {
public:
    using Queues = IEventableDictionary<int, QueueOrder>;

    /// The free bays: taken from the front, and given back at the end.
    std::deque<Ref<Parking>> _parkings;

    void Init(const Queues& queues, Parking::OnClicked onClicked);
    void Clear();

private:
    void OnDestroy() override { Clear(); }
    void ActivateParking(const Queues::Entry& queue);
    void DeactivateParking(int queueId);

    Parking::OnClicked _onClicked;
    OrderedMap<int, Ref<Parking>> _activeParkings;
    Subscriptions _subs;
};
