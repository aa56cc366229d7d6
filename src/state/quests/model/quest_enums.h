/*
 * Defines the quest enums, describes them to Boost so that their names can be looked up, and ranks
 * the quest kinds for sorting.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Core::Quests {

// Values start at 1, so a value-initialised QuestTemplateType is 0 and matches none of these.
enum class QuestTemplateType { main = 1, daily = 2, weekly = 3, monthly = 4 };
BOOST_DESCRIBE_ENUM(QuestTemplateType, main, daily, weekly, monthly)

/// A deployment of the server.
enum class Target { dev, local, test, stage, prod, all };
// A value added to the enum has to be added here too, or the description won't include its name.
BOOST_DESCRIBE_ENUM(Target, dev, local, test, stage, prod, all)

BOOST_DEFINE_ENUM_CLASS(RequirementType, None, ProduceGoods, ProduceSpecificGood, GiveGoods, BuildBuilding,
                        CompleteOrders, RejectOrders, LevelUpBuilding, ClaimFreeCrystals, SpendCurrency, EarnCurrency,
                        LinkEmail, ShowAd, CompleteQuestTypes, ClearTerritory, BuyContestTickets, FinishDragonsLevels)

namespace QuestTemplateTypeExtentions {

// The result is 0 for a value outside the enum, such as a value-initialised one, which places it
// below monthly at 1.
constexpr int GetSortPriority(QuestTemplateType type) {
    switch (type) {
        case QuestTemplateType::daily: return 4;
        case QuestTemplateType::main: return 3;
        case QuestTemplateType::weekly: return 2;
        case QuestTemplateType::monthly: return 1;
    }
    return 0;
}

} // namespace QuestTemplateTypeExtentions
} // namespace Core::Quests

using Core::Quests::QuestTemplateType, Core::Quests::RequirementType;
namespace QuestTemplateTypeExtentions = Core::Quests::QuestTemplateTypeExtentions;
