/*
 * Moves bays between a free list and a map keyed by queue id as queues come and go, and starts or
 * clears the bay on the way.
 */
#include "region_view/orders/parkings.h"

void Parkings::Init(const Queues& queues, Parking::OnClicked onClicked) {
    Clear();
    _onClicked = std::move(onClicked);
    _subs.push_back(queues.UnitCreated().Subscribe(this, &Parkings::ActivateParking));
    _subs.push_back(
        queues.UnitDestroyed().Subscribe(this, [this](const Queues::Entry& queue) { DeactivateParking(queue.Key); }));
    for (const auto& queue : queues.Values()) ActivateParking(queue);
}

void Parkings::Clear() {
    while (!_activeParkings.empty()) DeactivateParking(_activeParkings.begin()->first);
    _subs.TryDispose();
}

void Parkings::ActivateParking(const Queues::Entry& queue) {
    if (_activeParkings.contains(queue.Key))
        throw InvalidOperationError(Format("Parking with id {0} already exists", queue.Key));
    // A queue that finds no free bay is reported and stays without one.
    if (_parkings.empty()) return Console::Error("There is no enough parkings");
    const auto bay = _activeParkings[queue.Key] = _parkings.front();
    _parkings.pop_front();
    bay->Init(queue.Value, _onClicked);
}

void Parkings::DeactivateParking(int queueId) {
    if (!_activeParkings.contains(queueId)) return;
    // The freed bay joins at the end: with A, B and C free, a queue takes A, and giving it back
    // leaves B, C, A.
    const auto bay = _parkings.emplace_back(_activeParkings.at(queueId));
    _activeParkings.erase(queueId);
    if (bay) bay->Clear();
}
