/*
 * Indexes the chest infos by type on first use and answers lookups from that index.
 */
#include "minigame/model/lootboxes/lootbox_info.h"

namespace Emberfold {
namespace {

struct Infos {
    Infos() {
        for (const LootboxInfo& info : LootboxInfo::LoadAll()) {
            // The first info of a type is kept; a duplicate is only logged, with both names.
            const auto [kept, isNew] = byType.try_emplace(info.Type, info);
            if (!isNew) Console::Error("LootboxInfo dublicate: " + kept->second.Name + ", " + info.Name);
        }
    }

    std::map<LootboxType, LootboxInfo> byType;
};

} // namespace

const LootboxInfo* LootboxInfo::Get(LootboxType type) {
    const auto& infos = Global<Infos>().byType;
    return infos.contains(type) ? &infos.at(type) : nullptr;
}

} // namespace Emberfold
