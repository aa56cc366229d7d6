/*
 * Fills two price displays from a quest's reward. The money and resource amounts are each mapped
 * through a const member function into a form the display accepts, and the resources also pass
 * through the injected catalogue's Format. Init reads that catalogue, so injection has to come
 * first.
 */
#pragma once

#include "state/catalogs/resources.h"
#include "state/quests/model/quest_template.h"
#include "windows/displays/resource_price.h"

/// What a quest pays.
class DiaryReward : public Component {
public:
    using MoneyAmount = QuestTemplate::Reward::MoneyAmount;
    using IntResourceAmount = QuestTemplate::Reward::IntResourceAmount;

    Ref<ResourcePrice> _money, _resources;

    void Init(const std::vector<MoneyAmount>& money, const std::vector<IntResourceAmount>& resources) {
        _money->Init(Convert(money, &MoneyAmount::AsResourceAmount));
        _resources->Init(_catalog->Format(Convert(resources, &IntResourceAmount::AsFloatTuple)));
    }

private:
    // Calls the given member on each item in order, so the result has one entry per input and an
    // empty reward gives an empty list.
    template <class From, class To>
    static std::vector<To> Convert(const std::vector<From>& items, To (From::*convert)() const) {
        std::vector<To> converted;
        for (const From& item : items) converted.push_back((item.*convert)());
        return converted;
    }

    void Construct(std::shared_ptr<Resources> resources) { _catalog = std::move(resources); }
    INJECT(Construct);

    std::shared_ptr<Resources> _catalog;
};
