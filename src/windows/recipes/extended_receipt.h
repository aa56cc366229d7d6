#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"
#include "server/records/resource.h"
#include "state/client_catalogs/craft_category_catalog.h"

/// A value of a recipe, and how much of it is owed to the recipe and how much to the building.
struct MutableValue {
    /// Above the plain value.
    struct Percent {
        Percent() = default;
        Percent(float base, float bonus) : Base(base), Bonus(bonus), Result(base + bonus) {}

        float Base = 0;
        float Bonus = 0;
        float Result = 0;
    };

    Percent Percents;
    /// With the recipe's own multiplier, and with the building's bonus as well.
    float Base = 0;
    float Result = 0;
};

/// One recipe of one building, with the building's bonuses applied. Its values are 0 until the first Update.
class ExtendedReceipt {
public:
    /// Throws unless `resources` tells how the product is crafted.
    ExtendedReceipt(::Craft::Recipe recipe, int receipeIndex, const std::vector<Resource>& resources,
                    float secsPerEnergy);

    void Update(const Building& building);
    /// Also for a preview of bonuses that the building does not have yet.
    void Update(float speedBonusPercent, float amountBonusPercent, int buildingLevel);

    int ResourceId() const { return _recipe.resourceId; }
    std::string Name() const { return ResourceExtentions::GetName(_recipe); }
    const std::string& CraftCategory() const { return _craftCategory; }
    const ResourceAmounts& Requirements() const { return _craft.reqs; }
    int ReqBuildLevel() const { return _recipe.reqBuildLevel; }
    bool Open() const { return _open; }

    // Of one craft.
    const MutableValue& AmountValue() const { return _amount; }
    const MutableValue& EnergyCostValue() const { return _energyCost; }
    float Amount() const { return _amount.Result; }
    float EnergyCost() const { return _energyCost.Result; }

    const IEvent<>& Updated() const { return _updated; }

private:
    ::Craft::Recipe _recipe;
    int _recipeIndex;
    float _secsPerEnergy;
    Resource::Craft _craft;
    std::string _craftCategory;
    MutableValue _amount, _energyCost;
    bool _open = false;
    Event<> _updated;
};

using ReceiptPtr = std::shared_ptr<const ExtendedReceipt>;
