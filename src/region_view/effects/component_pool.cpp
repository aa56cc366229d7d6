#include "region_view/effects/component_pool.h"

void PooledComponent::Take() {
    if (!_free) throw InvalidOperationError(Node().Name() + " alerady Taked");
    _free = false;
    OnTaked();
}

void PooledComponent::Release() {
    if (_free) throw InvalidOperationError(Node().Name() + " alerady Released");
    _free = true;
    OnReleased();
}

void PooledComponentExtentions::TryRelease(const Ref<PooledComponent>& component) {
    if (component && !component->Free()) component->Release();
}
