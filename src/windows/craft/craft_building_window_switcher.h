#pragma once

#include "engine/ui/widgets.h"
#include "foundation/containers/inspector_dictionary.h"
#include "foundation/objects/animation_container.h"
#include "foundation/prelude.h"
#include "server/records/building.h"
#include "state/account/login_manager.h"
#include "state/catalogs/buildings.h"

class CraftBuildingWindow;
class ExtendedScrollRect;
class RegionManager;

/// Takes the craft window round the player's crafting buildings, by button or swipe.
class CraftBuildingWindowSwitcher : public Component {
public:
    /// It counts when it is fast enough, or has pulled the content close enough to a border.
    struct Swipe {
        Ref<ui::Box> _clipBorder;
        /// As a share of the screen's width.
        float _clipNormalizedDistance = 0.1f;
        Vec2 _motionDirection;
        float _minVelocity = 0;
        /// How many buildings it moves on.
        int _delta = 0;

        bool ValidMotion(Vec2 velocity) const;
        bool ValidClip(const ui::Box& content) const;
    };

    Ref<CraftBuildingWindow> _window;
    Ref<SceneObject> _buttonsRoot;
    Ref<ui::Button> _next, _previous;
    Ref<ExtendedScrollRect> _scrollRect;
    std::vector<Swipe> _swipes;
    /// By the step that was taken.
    InspectorDictionary<int, AnimationContainer> _animations;
    AnimationContainer _defaultAnimation;

private:
    void Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<Buildings> catalog,
                   std::shared_ptr<LoginManager> login);
    INJECT(Construct);
    void OnCreate() override;
    void OnDestroy() override { _subs.TryDispose(); }
    void SetTarget(int step);
    void OnTargetChanged(const UnitPtr<Building>& building);
    void OnDragEnded();
    int Count() const { return static_cast<int>(_craftBuildings.size()); }

    /// As they were when the window opened.
    std::vector<UnitPtr<Building>> _craftBuildings;
    int _index = 0;
    Subscriptions _subs;
};
