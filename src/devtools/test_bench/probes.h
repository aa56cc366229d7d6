#pragma once

#include "foundation/pools/object_pool.h"
#include "foundation/prelude.h"
#include "server/records/catalog_building.h"

namespace Test {

/// Keeps `_count` clones in a column.
class ObjectPoolTest final : public Component {
public:
    ObjectPool<Component> _pool;
    int _count = 0;

private:
    void OnUpdate() override {
        if (std::exchange(_previousCount, _count) == _count) return;
        _pool.SetLength(_count);
        for (int index = 0; index < _count; ++index) _pool[index]->Node().SetPosition({0, index, 0});
    }

    int _previousCount = -1;
};

/// Logs what the client makes of a building scheme's JSON.
class TestComponent final : public Component {
public:
    std::string _json;

    void Test() const { DebugJson::Log(FromJson<CatalogBuilding>(Json::Parse(_json))); }
};

// Places for an experiment.
class BuildTest final : public Component {};
class ReflectionTest final : public Component {};

} // namespace Test
