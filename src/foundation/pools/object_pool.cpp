#include "foundation/pools/object_pool.h"

Component& AnyObjectPool::Instantiate(const engine::AnyTemplate& original) {
    return original.Build(original.Home().Get());
}

void AnyObjectPool::Resize(const engine::AnyTemplate& original, int length) {
    length = std::max(length, 0);
    const auto count = [this] { return static_cast<int>(_spawnedObjects.size()); };

    if (length < _activeObjects) {
        while (count() > length + std::max(_unusedCount, 0)) {
            _spawnedObjects.back()->Node().Destroy();
            _spawnedObjects.pop_back();
        }
        for (int index = length; index < count(); ++index) _spawnedObjects[index]->SetActive(false);
    }
    for (int index = _activeObjects; index < length; ++index) {
        if (index >= count()) _spawnedObjects.emplace_back(Instantiate(original));
        _spawnedObjects[index]->SetActive(true);
    }
    _activeObjects = length;
}

Component& AnyObjectPool::At(const engine::AnyTemplate& original, int index) {
    if (index >= std::ssize(_spawnedObjects)) Resize(original, index + 1);
    return *_spawnedObjects.at(index);
}
