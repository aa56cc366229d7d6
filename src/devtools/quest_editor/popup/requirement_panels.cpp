/*
 * Converts between the JSON of a requirement and the inputs of the panel for its kind. The two
 * methods of the base class compare the kind with Type() and call the panel's own Init or Format
 * only on a match. Init decodes the JSON into a record and shows its values; Format fills a new
 * record from the inputs, so it knows nothing of other keys in the loaded object.
 */
#include "devtools/quest_editor/popup/requirement_panels.h"

#include "devtools/forms/form.h"
#include "state/quests/model/requirements.h"

namespace Core::Quests::Tools {

using devtools::form::ReadInt;

void RequirementDataDisplay::Init(RequirementType type, const Json& requirement) {
    _root->SetActive(type == Type());
    // Only the matching panel decodes the object, as its fields belong to that kind's record.
    if (type == Type()) Init(requirement);
}

std::optional<Json> RequirementDataDisplay::TryFormat(RequirementType type) const {
    // Format runs only on a match, so a mistyped number in a hidden panel cannot make the save
    // throw.
    return type == Type() ? std::optional(Format()) : std::nullopt;
}

Json EmptyRequirementDataDisplay::Format() const {
    return ToJson(Requirement{_type});
}

void AmountRequirementDataDisplay::Init(const Json& requirement) {
    // A missing amount is shown as 0, which Format turns into 1 if it is left so.
    _amount->SetText(ToText(FromJson<UniversalRequirement>(requirement).amount.value_or(0)));
}

Json AmountRequirementDataDisplay::Format() const {
    // Typing 0 or -3 writes 1, while 7 stays 7.
    return ToJson(UniversalRequirement{.type = _type, .amount = std::max(ReadInt(*_amount), 1)});
}

void ProduceGoodsRequirementDataDisplay::Init(const Json& requirement) {
    _amount->SetText(ToText(FromJson<ProduceGoodsRequirement>(requirement).amount));
}

Json ProduceGoodsRequirementDataDisplay::Format() const {
    // The kind is not set here, so it comes from the record's own default.
    return ToJson(ProduceGoodsRequirement{.amount = ReadInt(*_amount)});
}

void SpecificGoodsRequirementDataDisplay::Init(const Json& requirement) {
    const auto record = FromJson<ProduceSpecificGoodsRequirement>(requirement);
    _amount->SetText(ToText(record.amount));
    _resource->Init(record.resourceId, _resources->Resources());
}

Json SpecificGoodsRequirementDataDisplay::Format() const {
    // Type() follows _mode, so the same record is written for producing and for giving. The values
    // are given by position and must keep the record's order.
    return ToJson(ProduceSpecificGoodsRequirement{Type(), _resource->ValueOrZero(), ReadInt(*_amount)});
}

void BuildBuildingRequirementDataDisplay::Init(const Json& requirement) {
    const auto record = FromJson<BuildBuildingRequirement>(requirement);
    _buildingId->Init(record.schemeId, _buildings->Buildings());
    _any->SetIsOn(record.any);
    _amount->SetText(ToText(record.amount));
}

Json BuildBuildingRequirementDataDisplay::Format() const {
    // The building's choice is written even while _any is on and its input is hidden.
    return ToJson(BuildBuildingRequirement{Type(), _any->IsOn(), _buildingId->ValueOrZero(), ReadInt(*_amount)});
}

void OrdersRequirementDataDisplay::Init(const Json& requirement) {
    _count->SetText(ToText(FromJson<OrdersRequirement>(requirement).ordersCount));
}

Json OrdersRequirementDataDisplay::Format() const {
    // _complete goes in twice: through the kind that Type() derives from it, and as a value of its
    // own.
    return ToJson(OrdersRequirement{Type(), _complete, ReadInt(*_count)});
}

void LevelUpBuildingRequirementDataDisplay::Init(const Json& requirement) {
    _levelUps->SetText(ToText(FromJson<LevelUpBuildingRequirement>(requirement).levelUps));
}

Json LevelUpBuildingRequirementDataDisplay::Format() const {
    return ToJson(LevelUpBuildingRequirement{.levelUps = ReadInt(*_levelUps)});
}

void GoldRequirementDataDisplay::Init(const Json& requirement) {
    const auto record = FromJson<CurrencyRequirement>(requirement);
    _amount->SetText(ToText(record.amount));
    // std::max compares the enumerators' values, so a currency that comes before gold is shown as
    // gold.
    _currency->Init(static_cast<int>(std::max(record.Currency(), CurrencyType::gold)),
                    DropdownEnumUnit::AsDropdownList<CurrencyType>());
}

Json GoldRequirementDataDisplay::Format() const {
    CurrencyRequirement record{.type = Type(), .earn = _earn, .amount = ReadInt(*_amount)};
    // Set through the method once the other fields are in place, as the counterpart of Currency()
    // in Init.
    record.SetCurrency(static_cast<CurrencyType>(_currency->ValueOrZero()));
    return ToJson(record);
}

void CompleteQuestsRequirementDataDisplay::Init(const Json& requirement) {
    const auto record = FromJson<CompleteQuestsRequirement>(requirement);
    _amount->SetText(ToText(record.amount));
    // The dropdown works with int ids, so the enum is cast here and cast back in Format.
    _questType->Init(static_cast<int>(record.questType), DropdownEnumUnit::AsDropdownList<QuestTemplateType>());
}

Json CompleteQuestsRequirementDataDisplay::Format() const {
    return ToJson(CompleteQuestsRequirement{.questType = static_cast<QuestTemplateType>(_questType->ValueOrZero()),
                                            .amount = ReadInt(*_amount)});
}

void ClearTerritoryRequirementDataDisplay::Init(const Json& requirement) {
    _amount->SetText(ToText(FromJson<ClearTerritoryRequirement>(requirement).amount));
}

Json ClearTerritoryRequirementDataDisplay::Format() const {
    // Written as typed, without the lower bound of AmountRequirementDataDisplay: 0 stays 0.
    return ToJson(ClearTerritoryRequirement{.amount = ReadInt(*_amount)});
}

} // namespace Core::Quests::Tools
