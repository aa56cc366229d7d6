#pragma once

#include "engine/ui/widgets.h"
#include "foundation/pools/object_pool.h"
#include "foundation/prelude.h"
#include "server/records/resource.h"

/// The button of one category, or of all.
class CraftCategoryFilterUnit : public Component {
public:
    using OnClicked = std::function<void(CraftCategoryFilterUnit&)>;

    Ref<ui::Image> _image, _background;
    Ref<ui::Text> _name;
    Ref<SceneObject> _deselectedRoot;
    Ref<ui::Button> _select;

    void Init(CraftCategoryEnum category, OnClicked onClicked);
    /// For all categories.
    void Init(OnClicked onClicked);
    void Select() { SetState(true); }
    void Deselect() { SetState(false); }
    std::optional<CraftCategoryEnum> Category() const { return _category; }

private:
    void SetState(bool selected);

    std::optional<CraftCategoryEnum> _category;
};

/// A button for each category that some resource has, and one for all, which is chosen at first.
class CraftCategoryFilter : public Component {
public:
    ObjectPool<CraftCategoryFilterUnit> _units;
    Ref<CraftCategoryFilterUnit> _noCategoryUnit;

    void Init(const std::vector<Resource>& resources);
    /// None stands for all.
    const IUpdatable<std::optional<CraftCategoryEnum>>& CategoryChanged() const { return _categoryChanged; }

private:
    void OnCreate() override;
    void OnUnitClicked(CraftCategoryFilterUnit& unit);

    Updatable<std::optional<CraftCategoryEnum>> _categoryChanged;
    Ref<CraftCategoryFilterUnit> _activeUnit;
};
