/*
 * Fills one cell for each prize, showing the amount only when it is not 1, and staggers their
 * entrances.
 */
#include "windows/lootbox/reward_collection.h"

#include "state/client_catalogs/reward_catalog.h"

void RewardCollectionUnit::Init(const Common::Windows::Lootbox::Reward& reward, float rizeDelay) {
    IRewardData& look = Global<RewardCatalog>()[reward.Id];
    _rize.ToStart();
    _image->SetSprite(look.Sprite());
    _background->SetSprite(look.Background());
    _amount->SetColor(look.TextColor()).SetText(ToText(reward.Amount)).SetEnabled(reward.Amount != 1);
    CallAfter(rizeDelay, [this] { _rize.Play(); });
}

void RewardCollection::Display(const LootboxRewards& rewards) {
    _root->SetActive(true);
    _units.SetLength(rewards.size());
    // At the default delay of 0.35, three cells start rising at 0, 0.35 and 0.7 seconds.
    for (size_t i = 0; i < rewards.size(); ++i) _units[i]->Init(rewards[i], _rizeDelay * static_cast<float>(i));
}
