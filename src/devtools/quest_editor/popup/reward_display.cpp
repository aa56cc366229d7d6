/*
 * Lets a quest's reward be edited as two lists of rows, one for money and one for resources. Init
 * replaces the rows with those of a given reward, the add buttons append blank ones, and Format
 * reads the widgets back into a new reward. Edits live only in the rows until Format is called.
 */
#include "devtools/quest_editor/popup/reward_display.h"

#include "devtools/forms/form.h"
#include "server/records/wallet.h"

namespace Core::Quests::Tools {

ResourceDisplay& ResourceDisplay::Init(std::pair<int, int> reward, const DropdownItems& items,
                                       std::function<void(ResourceDisplay&)> destroy) {
    _type->Init(
        reward.first, items, [this, destroy](Dropdown&) { destroy(*this); },
        engine::Weakly(this, &ResourceDisplay::RefreshIcon));
    // Dropdown::Init stores the change callback without calling it, so the first icon has to be
    // set here.
    RefreshIcon(*_type);
    _amount->SetText(ToText(reward.second));
    return *this;
}

std::pair<int, int> ResourceDisplay::Format() const {
    return {_type->ValueOrZero(), devtools::form::ReadInt(*_amount)};
}

void RewardDisplay::OnCreate() {
    // The empty braces make the pair {0, 0}, so a new row starts with id 0 and amount 0.
    _addCurrency->SetListener(this, [this] { AddCurrency({}); });
    _addResource->SetListener(this, [this] { AddResource({}); });
}

void RewardDisplay::Init(const std::vector<Reward::MoneyAmount>& money,
                         const std::vector<Reward::IntResourceAmount>& resources) {
    _resources.Clear();
    _currencies.Clear();
    for (const auto& resource : resources) AddResource(resource.AsTuple());
    // Money is keyed by currency name but a row works with numbers, so the name becomes an enum
    // value here and a name again in Format.
    for (const auto& [id, amount] : money)
        AddCurrency({static_cast<int>(CurrencyTypeExtentions::AsCurrency(id)), amount});
}

void RewardDisplay::AddCurrency(std::pair<int, int> reward) {
    _currencies.Add(_template.Instantiate(*_currenciesRoot)
                        ->Init(reward, DropdownEnumUnit::AsDropdownList<CurrencyType>(),
                               [this](ResourceDisplay& row) { _currencies.Destroy(row); }));
}

void RewardDisplay::AddResource(std::pair<int, int> reward) {
    _resources.Add(
        _template.Instantiate(*_resourcesRoot)
            ->Init(reward, _resourcesSource->Resources(), [this](ResourceDisplay& row) { _resources.Destroy(row); }));
}

RewardDisplay::Reward RewardDisplay::Format() const {
    Reward reward;
    // Rows are written as they stand: two rows with one currency stay two entries, and an amount
    // of 0 is kept.
    for (const auto& row : _currencies.Collection()) {
        const auto [id, amount] = row->Format();
        reward.money.push_back({engine::EnumName(static_cast<CurrencyType>(id)), amount});
    }
    for (const auto& row : _resources.Collection()) reward.resources.emplace_back(row->Format());
    return reward;
}

} // namespace Core::Quests::Tools
