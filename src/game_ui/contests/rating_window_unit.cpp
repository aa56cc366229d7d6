/*
 * Fills one rating row and its reward badge. The row's colours follow from whose row it is and
 * whether it earns a prize, and a badge is made for the first reward only.
 */
#include "game_ui/contests/rating_window_unit.h"

#include "state/client_catalogs/avatar_catalog.h"
#include "state/client_catalogs/reward_catalog.h"

void RatingRewardUnit::Init(const Common::Windows::Lootbox::Reward& reward) {
    IRewardData& look = Global<RewardCatalog>()[reward.Id];
    _image->SetSprite(look.Sprite());
    // An amount of exactly 1 is left to the picture alone.
    _amount->SetColor(look.TextColor()).SetText(ToText(reward.Amount)).SetActive(reward.Amount != 1);
}

void RatingWindowUnit::Colorizer::Color(const Palette& palette) const {
    _background->SetColor(palette.Background);
    for (const auto& text : _texts) text->SetColor(palette.Text);
}

void RatingWindowUnit::Init(const ContestRoomManager::Member& member, const LootboxRewards& rewards, bool player) {
    _place->SetText(ToText(member.place));
    _points->SetText(ToText(member.points));
    _name->SetText(member.nickname);
    _clan->SetText("Empty Clan");
    _avatar->SetSprite(Global<AvatarCatalog>()[member.person.avatar].Sprite());
    // The player's own colours win over the prize colours, even in a prize place.
    _colorizer.Color(player ? _player : rewards.empty() ? _default : _prize);

    _rewards.SetLength(rewards.empty() ? 0 : 1);
    if (!rewards.empty()) _rewards[0]->Init(rewards.front());
    _chest->SetActive(rewards.size() > 1);
}
