#include "minigame/model/board/content_factory.h"
#include "minigame/model/lootboxes/lootbox_info.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

ContentFactory ContentFactory::Load() {
    return {};
}

std::vector<LootboxInfo> LootboxInfo::LoadAll() {
    return {};
}

std::vector<std::pair<ParticleEffectType, Template<ParticleEffect>>> ParticleEffect::LoadTemplates() {
    return {};
}

} // namespace Emberfold
