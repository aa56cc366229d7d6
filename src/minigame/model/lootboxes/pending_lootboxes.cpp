/*
 * Keeps two saved lists: entries for chests whose opening is still to be seen, and claims for
 * castles whose final chest was credited. Grant adds to both, Seen removes the entry and claims
 * the castle, and TakeCountId removes the claim. Each change reads a whole list, edits the copy
 * and writes it back.
 */
#include "minigame/model/lootboxes/pending_lootboxes.h"

#include "engine/core/random.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/override_prefs.h"

namespace Emberfold::PendingLootboxes {
namespace {

OverridePrefs<std::vector<Entry>> Saved() {
    return OverridePrefs<std::vector<Entry>>(std::string(kSaveKey));
}

/// A castle whose final chest has been credited, on whichever device, and which has not been left yet. Unlike the
/// records, these travel with the save, so that no device credits that chest again.
struct CastleClaim {
    std::string Castle;
    std::string CountId;
    JSON_FIELDS(CastleClaim, Castle, CountId)
};

OverridePrefs<std::vector<CastleClaim>> Claims() {
    return OverridePrefs<std::vector<CastleClaim>>("LootboxOpenWindow_castleClaims");
}

bool Credited(const std::string& castle) {
    const auto claims = Claims().Value();
    return std::ranges::find(claims, castle, &CastleClaim::Castle) != claims.end();
}

/// While that castle is the one being played; a castle left already is forgotten.
void ClaimCastle(const std::string& castle) {
    const auto level = SaveLoadData::Level::Instance();
    // Without a ready level it can't be told which castle is being played, so the claim stays as
    // it is.
    if (!level || !level->Inited()) return;
    // The claim is kept here, because TakeCountId still needs its id when the castle is left.
    if (level->LevelName() == castle) return GigaGateOpened::LevelClaimed()();
    TakeCountId(castle);
}

} // namespace

LootboxFactDrop Entry::Content() const {
    LootboxFactDrop content{LootboxType, Scales, {}};
    // Adds up, so a card listed in several units keeps its full count.
    for (const auto& unit : Subcards) content.Subcards[unit.CardSignature] += unit.Count;
    return content;
}

std::optional<Entry> Grant(const LootboxFactDrop& content, const std::string& claimsLevel) {
    if (!Currency::Get(CurrencyType::Scales)) return std::nullopt;
    std::vector<Entry> entries = Saved().Value();
    if (!claimsLevel.empty()) {
        // Must come before the Credited check: a chest granted here has both an entry and a claim,
        // and checking the claim first would claim the castle without showing the opening.
        const auto waiting = std::ranges::find(entries, claimsLevel, &Entry::ClaimsLevel);
        if (waiting != entries.end()) return *waiting;
        if (Credited(claimsLevel)) {
            ClaimCastle(claimsLevel);
            return std::nullopt;
        }
    }

    Entry entry{.LootboxType = content.LootboxType, .Scales = content.Scales, .ClaimsLevel = claimsLevel};
    for (const auto& [signature, count] : content.Subcards) entry.Subcards.push_back({signature, count});
    // One above the highest id waiting: 3 and 5 give 6. Numbering restarts at 1 once the list is
    // empty, so an id is unique only among waiting entries.
    entry.Id = entries.empty() ? 1 : std::ranges::max(entries, {}, &Entry::Id).Id + 1;
    entries.push_back(entry);

    Lootbox::Claim(content);
    Saved().SetValue(std::move(entries));
    if (!claimsLevel.empty()) {
        auto claims = Claims().Value();
        // The id is made once, with the claim, and travels with it.
        claims.push_back({claimsLevel, engine::NewGuid()});
        Claims().SetValue(std::move(claims));
    }
    return entry;
}

std::vector<Entry> All() {
    return Saved().Value();
}

void Seen(int64_t id) {
    std::vector<Entry> entries = Saved().Value();
    const auto seen = std::ranges::find(entries, id, &Entry::Id);
    // An unknown id, such as one already seen, changes nothing.
    if (seen == entries.end()) return;
    // Copied out, since erasing invalidates the iterator.
    const std::string claims = seen->ClaimsLevel;
    entries.erase(seen);
    Saved().SetValue(std::move(entries));
    if (!claims.empty()) ClaimCastle(claims);
}

std::string TakeCountId(const std::string& castle) {
    auto claims = Claims().Value();
    const auto claim = std::ranges::find(claims, castle, &CastleClaim::Castle);
    if (claim == claims.end()) return {};
    std::string id = claim->CountId;
    claims.erase(claim);
    Claims().SetValue(std::move(claims));
    // The claim is gone by now, so a second call for the same castle gives an empty id.
    return id;
}

} // namespace Emberfold::PendingLootboxes
