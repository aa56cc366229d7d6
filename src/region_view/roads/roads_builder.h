#pragma once

#include <deque>

#include "foundation/prelude.h"
#include "region_view/roads/road.h"

enum class RoadType { Direct, Cross };

/// Lays and lifts road tiles, and lets them settle against their neighbours a few at a time.
class RoadsBuilder : public Component {
public:
    using Road = Core::Presentation::Road;

    float _calculationDelay = 1;
    int _maxCalculationsPerFrame = 5;
    const std::shared_ptr<RoadRaycast> _raycast = std::make_shared<RoadRaycast>();
    float _spawnHeight = 0;
    InspectorDictionary<RoadType, ComponentPools<Road>::Original> _templates;

    void Build(TransformLocation location, RoadType type);
    void Demolish(const TransformLocation& location);
    void TryEnqueue(const Ref<Road>& road);
    /// False when the next tile in the queue was no longer in use.
    bool TryRecalculate();
    void ForceUpdateAll();

private:
    void OnUpdate() override { UpdateQueue(); }
    void UpdateQueue();

    ComponentPools<Road> _pools;
    std::deque<Ref<Road>> _queue;
    float _lastCalc = 0;
};

/// Keeps road tiles around its object for as long as it is enabled.
class RoadsNeed : public Component {
public:
    struct Need {
        TransformLocation Offset;
        RoadType Type = RoadType::Direct;
    };

    std::vector<Need> _needs;
    Ref<RoadsBuilder> _builder;

private:
    INJECT(_builder);

    void OnEnable() override { SetBuilt(true); }
    void OnStart() override { SetBuilt(true); }
    void OnDisable() override { SetBuilt(false); }
    void SetBuilt(bool built);

    bool _builded = false;
};
