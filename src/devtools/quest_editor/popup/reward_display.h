/*
 * Declares a reward row, which joins a drop-down of ids to an amount field, and the panel that
 * keeps such rows in two lists. The public references must be filled in before Init is called on
 * either.
 */
#pragma once

#include "devtools/quest_editor/widgets/dropdown.h"
#include "devtools/quest_editor/widgets/item_sources.h"
#include "devtools/quest_editor/widgets/units.h"
#include "foundation/prelude.h"

namespace Core::Quests::Tools {

/// One rewarded currency or resource, and its amount.
class ResourceDisplay final : public Component {
public:
    // Must be set before Init, which looks up the first icon through it.
    std::shared_ptr<ResourceIcons> _icons;
    Ref<ui::Image> _icon;
    Ref<Dropdown> _type;
    Ref<ui::InputField> _amount;

    ResourceDisplay& Init(std::pair<int, int> reward, const DropdownItems& items,
                          std::function<void(ResourceDisplay&)> destroy);
    /// The id and the amount.
    std::pair<int, int> Format() const;

private:
    // A drop-down without a value looks up the icon of id 0.
    void RefreshIcon(Dropdown& type) { _icon->SetSprite((*_icons)[type.ValueOrZero()]); }
};

class RewardDisplay final : public Component {
public:
    using Reward = QuestTemplate::Reward;

    // Makes the rows of both lists; only the root they are placed under differs.
    Template<ResourceDisplay> _template;
    Ref<SceneObject> _currenciesRoot, _resourcesRoot;
    Ref<ui::Button> _addCurrency, _addResource;

    void Init(const std::vector<Reward::MoneyAmount>& money, const std::vector<Reward::IntResourceAmount>& resources);
    Reward Format() const;

private:
    // Has to run before the first AddResource, which asks this source for its items.
    void Construct(std::shared_ptr<IResourcesSource> resources) { _resourcesSource = std::move(resources); }
    INJECT(Construct);
    void OnCreate() override;

    void AddCurrency(std::pair<int, int> reward);
    void AddResource(std::pair<int, int> reward);

    Units<ResourceDisplay> _resources, _currencies;
    std::shared_ptr<IResourcesSource> _resourcesSource;
};

} // namespace Core::Quests::Tools
