#pragma once

#include <functional>

#include "engine/ui/widgets.h"
#include "state/building/townhall_pointer.h"

enum class BuildingAction { Build, Merge, LookAt };

using BuildingActions = std::vector<BuildingAction>;
using BuildingActionHandler = std::function<void(const Building&, BuildingAction)>;

namespace BuildigActionExtentions {
BuildingActions GetActions(const Building& building);
}

/// Shown when both the building and the list's owner allow its action.
class BuildingActionButton : public Component {
public:
    BuildingAction _action = BuildingAction::Build;
    Ref<SceneObject> _root;
    Ref<ui::Button> _button;

    void Init(const Building& building, BuildingActionHandler onClicked, const BuildingActions& possibleActions);

protected:
    virtual void OnInited(const Building&) {}
};

/// Reads "build", or points to the townhall while that is too low.
class BuildingBuildButton final : public BuildingActionButton {
public:
    Ref<SceneObject> _canBuildRoot, _townhallRoot;

private:
    void Construct(std::shared_ptr<TownhallPointer> townhall) { _townhall = std::move(townhall); }
    INJECT(Construct);

    void OnInited(const Building& building) override;

    std::shared_ptr<TownhallPointer> _townhall;
};

/// The lock over a building that needs a higher townhall.
class TownhallDimmer : public Component {
public:
    Ref<SceneObject> _lockedRoot;
    Ref<ui::Text> _reqLevel;

    void Init(const Building& building);

private:
    void Construct(std::shared_ptr<TownhallPointer> townhall) { _townhall = std::move(townhall); }
    INJECT(Construct);

    std::shared_ptr<TownhallPointer> _townhall;
};
