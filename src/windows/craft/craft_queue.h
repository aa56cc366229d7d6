#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "foundation/reactive/updatable_collection.h"
#include "server/records/craft_unit.h"
#include "state/catalogs/constants.h"

class ResourcePrice;

enum class CraftUnitAction { Collect, Skip };

/// One job of a craft queue. Every widget but the image is optional.
class CraftQueueUnit : public Component {
public:
    enum class State { Waiting, Crafting, Ready };
    using OnClicked = std::function<void(const CraftUnit&, CraftUnitAction)>;

    Ref<ui::Image> _image;
    Ref<ui::Button> _collect, _skip;
    Ref<ResourcePrice> _skipPrice;
    Ref<SceneObject> _readyMarker, _calmRoot, _craftingRoot;
    Ref<ui::Text> _time;
    /// Both are filled with the progress.
    Ref<ui::Image> _progress, _progressIcon;

    void Construct(std::shared_ptr<Constants> constants);
    INJECT(Construct);
    void Init(UnitPtr<CraftUnit> craft, const OnClicked& onClicked, std::function<void()> stateChanged);
    /// None before the first frame.
    std::optional<State> CurrentState() const { return _state; }

private:
    void OnUpdate() override;
    void SetState(State state);

    std::shared_ptr<Constants> _constants;
    UnitPtr<CraftUnit> _craft;
    std::function<void()> _stateChanged;
    std::optional<State> _state;
};

/// A live list of craft jobs, with the finished ones on top and the running ones at the bottom.
class CraftQueue : public Component {
public:
    Template<CraftQueueUnit> _unit;

    void Init(const IUpdatableCollection<CraftUnit>& crafts, CraftQueueUnit::OnClicked onClicked);
    void Clear();

private:
    void Construct(std::shared_ptr<Constants> constants);
    INJECT(Construct);
    void OnDestroy() override { _subs.TryDispose(); }
    void Add(const UnitPtr<CraftUnit>& craft);
    void Remove(const UnitPtr<CraftUnit>& craft);
    void RecalculateSorting();

    std::shared_ptr<Constants> _constants;
    OrderedMap<UnitPtr<CraftUnit>, Ref<CraftQueueUnit>> _spawnedUnits;
    CraftQueueUnit::OnClicked _onClicked;
    Subscriptions _subs;
};
