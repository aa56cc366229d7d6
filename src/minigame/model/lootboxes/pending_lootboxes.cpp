#include "minigame/model/lootboxes/pending_lootboxes.h"

#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/override_prefs.h"

namespace Emberfold::PendingLootboxes {
namespace {

OverridePrefs<std::vector<Entry>> Saved() {
    return OverridePrefs<std::vector<Entry>>("LootboxOpenWindow_pending");
}

} // namespace

LootboxFactDrop Entry::Content() const {
    LootboxFactDrop content{LootboxType, Scales, {}};
    for (const auto& unit : Subcards) content.Subcards[unit.CardSignature] += unit.Count;
    return content;
}

std::optional<Entry> Grant(const LootboxFactDrop& content, const std::string& claimsLevel) {
    if (!Currency::Get(CurrencyType::Scales)) return std::nullopt;
    std::vector<Entry> entries = Saved().Value();
    if (!claimsLevel.empty()) {
        const auto waiting = std::ranges::find(entries, claimsLevel, &Entry::ClaimsLevel);
        if (waiting != entries.end()) return *waiting;
    }

    Entry entry{.LootboxType = content.LootboxType, .Scales = content.Scales, .ClaimsLevel = claimsLevel};
    for (const auto& [signature, count] : content.Subcards) entry.Subcards.push_back({signature, count});
    entry.Id = entries.empty() ? 1 : std::ranges::max(entries, {}, &Entry::Id).Id + 1;
    entries.push_back(entry);

    Lootbox::Claim(content);
    Saved().SetValue(std::move(entries));
    return entry;
}

std::vector<Entry> All() {
    return Saved().Value();
}

void Seen(int64_t id) {
    std::vector<Entry> entries = Saved().Value();
    const auto seen = std::ranges::find(entries, id, &Entry::Id);
    if (seen == entries.end()) return;
    const std::string claims = seen->ClaimsLevel;
    entries.erase(seen);
    Saved().SetValue(std::move(entries));

    const auto level = SaveLoadData::Level::Instance();
    if (!claims.empty() && level && level->Inited() && level->LevelName() == claims) GigaGateOpened::LevelClaimed()();
}

} // namespace Emberfold::PendingLootboxes
