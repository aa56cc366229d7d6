/*
 * Enforces the turns of a pooled component: taking a busy one or releasing a free one throws, and
 * a release enters its place in the set that ComponentPool::Get searches.
 */
#include "region_view/effects/component_pool.h"

void PooledComponent::Take() {
    if (!_free) throw InvalidOperationError(Node().Name() + " alerady Taked");
    _free = false;
    OnTaked();
}

void PooledComponent::Release() {
    if (_free) throw InvalidOperationError(Node().Name() + " alerady Released");
    _free = true;
    if (const auto places = _poolPlaces.lock()) places->insert(_place);
    OnReleased();
}

void PooledComponent::JoinPool(std::weak_ptr<FreePlaces> places, size_t place) {
    _poolPlaces = std::move(places);
    _place = place;
}

void PooledComponentExtentions::TryRelease(const Ref<PooledComponent>& component) {
    if (component && !component->Free()) component->Release();
}
