/*
 * Gives the requirement kinds records with default values that turn into stored JSON. Each ToJson
 * goes through RequirementJson, which writes the listed fields that have a value and then adds the
 * kind's name. Three shapes add one more key that repeats a listed field in another form.
 * JSON_FIELDS lists what is mapped, so such an extra key is output only and its source field is
 * what must be kept right.
 */
#pragma once

#include "server/records/wallet.h"
#include "state/quests/model/quest_enums.h"
#include "state/quests/model/record_json.h"

/// The shapes of a quest template's requirement. ToJson makes the stored object, and FromJson reads it back.
namespace Core::Quests::Tools {

/// Every stored requirement also names its kind.
template <class Shape>
engine::Json RequirementJson(const Shape& shape) {
    // An unset optional leaves no key, while 0 and false are still written. `type` stays among the
    // fields beside the added `sType`.
    return PresentFieldsOf(shape).Set("sType", engine::EnumName(shape.type));
}

struct Requirement {
    RequirementType type = RequirementType::None;
    JSON_FIELDS(Requirement, type)

    engine::Json ToJson() const { return RequirementJson(*this); }
};

// The optionals keep "not given" apart from 0 or false: with only `amount` set to 5, the object
// has `type`, `amount` and `sType`.
struct UniversalRequirement {
    RequirementType type = RequirementType::None;
    std::optional<int> amount;
    std::optional<int> schemeId;
    std::optional<int> resourceId;
    std::optional<bool> any;
    JSON_FIELDS(UniversalRequirement, type, amount, schemeId, resourceId, any)

    engine::Json ToJson() const { return RequirementJson(*this); }
};

struct ProduceGoodsRequirement {
    RequirementType type = RequirementType::ProduceGoods;
    int amount = 0;
    JSON_FIELDS(ProduceGoodsRequirement, type, amount)

    engine::Json ToJson() const { return RequirementJson(*this); }
};

/// Also serves GiveGoods.
struct ProduceSpecificGoodsRequirement {
    // Nothing here derives the kind, so a GiveGoods requirement must set `type` itself.
    RequirementType type = RequirementType::ProduceSpecificGood;
    int resourceId = 0;
    int amount = 0;
    JSON_FIELDS(ProduceSpecificGoodsRequirement, type, resourceId, amount)

    engine::Json ToJson() const { return RequirementJson(*this); }
};

struct BuildBuildingRequirement {
    RequirementType type = RequirementType::BuildBuilding;
    bool any = false;
    int schemeId = 0;
    int amount = 0;
    JSON_FIELDS(BuildBuildingRequirement, type, any, schemeId, amount)

    engine::Json ToJson() const { return RequirementJson(*this); }
};

/// `complete` goes with CompleteOrders, and its absence with RejectOrders.
struct OrdersRequirement {
    RequirementType type = RequirementType::RejectOrders;
    // Neither `type` nor `complete` is derived from the other, so set both together.
    bool complete = false;
    int ordersCount = 0;
    JSON_FIELDS(OrdersRequirement, type, complete, ordersCount)

    int amount() const { return ordersCount; }
    // The count is stored twice: an `ordersCount` of 3 also gives `amount` 3.
    engine::Json ToJson() const { return RequirementJson(*this).Set("amount", amount()); }
};

struct LevelUpBuildingRequirement {
    RequirementType type = RequirementType::LevelUpBuilding;
    int levelUps = 0;
    JSON_FIELDS(LevelUpBuildingRequirement, type, levelUps)

    int amount() const { return levelUps; }
    // `amount` repeats `levelUps` and is not a listed field, so change `levelUps` to change both.
    engine::Json ToJson() const { return RequirementJson(*this).Set("amount", amount()); }
};

/// `earn` goes with EarnCurrency, and its absence with SpendCurrency.
struct CurrencyRequirement {
    RequirementType type = RequirementType::SpendCurrency;
    bool earn = false;
    std::string currency;
    int amount = 0;
    JSON_FIELDS(CurrencyRequirement, type, earn, currency, amount)

    CurrencyType Currency() const { return CurrencyTypeExtentions::AsCurrency(currency); }
    // The text is the only state. Storing the enum's name lets Currency() parse it again.
    void SetCurrency(CurrencyType value) { currency = engine::EnumName(value); }
    // `Currency` is added beside the listed `currency`; the two keys differ only in case.
    engine::Json ToJson() const { return RequirementJson(*this).Set("Currency", engine::ToJson(Currency())); }
};

struct CompleteQuestsRequirement {
    QuestTemplateType questType{};
    RequirementType type = RequirementType::CompleteQuestTypes;
    int amount = 0;
    JSON_FIELDS(CompleteQuestsRequirement, questType, type, amount)

    engine::Json ToJson() const { return RequirementJson(*this); }
};

struct ClearTerritoryRequirement {
    RequirementType type = RequirementType::ClearTerritory;
    int amount = 0;
    JSON_FIELDS(ClearTerritoryRequirement, type, amount)

    engine::Json ToJson() const { return RequirementJson(*this); }
};

} // namespace Core::Quests::Tools
