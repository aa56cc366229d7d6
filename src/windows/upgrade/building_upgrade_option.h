#pragma once

#include <functional>

#include "engine/ui/widgets.h"
#include "foundation/objects/object_extentions.h"
#include "server/records/building_upgrade.h"

/// One bonus that a level-up offers.
class BuildingUpgradeOption : public Component {
public:
    /// What is shown for one kind of bonus only.
    struct BonusUnit {
        BonusType _type;
        std::vector<Ref<SceneObject>> _objects;
    };

    Ref<ui::Toggle> _toggle;
    /// The gain and its arrow.
    Ref<SceneObject> _gain;
    Ref<ui::Text> _percent;
    Ref<ui::Image> _icon;
    std::vector<BonusUnit> _bonuses;

    void Init(BonusType type, int percent, Sprite icon, std::function<void(bool)> onChanged) {
        _toggle->SetInteractable(true);
        _gain->SetActive(true);
        _percent->SetText(ToText(percent) + "%");
        _icon->SetSprite(std::move(icon));
        for (const BonusUnit& bonus : _bonuses) SetAllActive(bonus._objects, bonus._type == type);
        _onChanged = std::move(onChanged);
    }

    /// Holds the place of a bonus that cannot be had, and cannot be chosen.
    void ShowUnavailable() {
        _onChanged = nullptr;
        _toggle->SetIsOnWithoutNotify(false);
        _toggle->SetInteractable(false);
        _gain->SetActive(false);
        _icon->SetSprite({});
        for (const BonusUnit& bonus : _bonuses) SetAllActive(bonus._objects, false);
    }

    /// The template connects its toggle to this.
    void OnToggleChange(bool on) {
        if (_onChanged) _onChanged(on);
    }

private:
    std::function<void(bool)> _onChanged;
};
