/*
 * Lays and lifts shared road tiles, counting how many needs use each, and queues those whose look
 * may have changed. RoadsNeed calls Build and Demolish as its object comes and goes, and the queue
 * is worked off in timed batches.
 */
#include "region_view/roads/roads_builder.h"

void RoadsBuilder::Build(TransformLocation location, RoadType type) {
    if (const auto shared = _raycast->Scan(location.Position)) {
        ++shared->Sources;
        return;
    }
    const auto road = _pools.Get(_templates[type], Node());
    location.Position.y = _spawnHeight;
    TransformLocationExtentions::SetLocation(road->Node(), location);
    // Init registers the tile by its position, so the location has to be set first.
    road->Init(_raycast);
    road->Sources = 1;
    _queue.push_back(road);
}

void RoadsBuilder::Demolish(const TransformLocation& location) {
    const auto road = _raycast->Scan(location.Position);
    if (!road) return;
    if (--road->Sources > 0) return _queue.push_back(road);
    // Neighbours are collected before the release, which clears the tile's raycast. They
    // recalculate later, when it is gone.
    for (const auto& neighbour : road->ScanNeighbours()) {
        if (neighbour) TryEnqueue(neighbour);
    }
    PooledComponentExtentions::TryRelease(road);
}

void RoadsBuilder::TryEnqueue(const Ref<Road>& road) {
    if (std::ranges::find(_queue, road) == _queue.end()) _queue.push_back(road);
}

bool RoadsBuilder::TryRecalculate() {
    if (_queue.empty()) return false;
    const auto road = _queue.front();
    _queue.pop_front();
    if (!road || road->Free()) return false;
    road->Recalculate([this](const Ref<Road>& neighbour) { TryEnqueue(neighbour); }, true);
    return true;
}

void RoadsBuilder::ForceUpdateAll() {
    while (!_queue.empty()) TryRecalculate();
}

void RoadsBuilder::UpdateQueue() {
    if (Time::Now() < _lastCalc + _calculationDelay) return;
    _lastCalc = Time::Now();
    // Tiles no longer in use add 0, so with a limit of 5 and two such tiles in front, seven are
    // taken.
    for (int done = 0; !_queue.empty() && done < _maxCalculationsPerFrame;) done += TryRecalculate();
}

void RoadsNeed::SetBuilt(bool built) {
    // Without a builder _builded stays false, so OnStart can try again after an early OnEnable. If
    // both succeed, the second changes nothing and each tile is counted once.
    if (!_builder || std::exchange(_builded, built) == built) return;
    for (const Need& need : _needs) {
        // Worked out from the node's present place, so the object must not move between building
        // and demolishing.
        const TransformLocation location = need.Offset.RelativeTo(Node());
        built ? _builder->Build(location, need.Type) : _builder->Demolish(location);
    }
}
