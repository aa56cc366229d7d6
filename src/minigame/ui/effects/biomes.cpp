/*
 * Keeps one current biome for all setters and has each enabled switcher show the matching scenery.
 * UpdateBiome stores the value before it signals, so a listener that reads Biome sees the new one.
 * A switcher applies the stored biome in OnEnable, since it hears no changes while disabled.
 */
#include "minigame/ui/effects/biomes.h"

namespace Emberfold {

void BiomeSetter::UpdateBiome(BiomeType biome) {
    Global<Shared>().biome = biome;
    Changed()(biome);
}

void BiomeSetter::OnUpdate() {
    // The empty optional differs from every biome, so the first forced call always goes through;
    // later ones do so only on a change.
    if (_forceSet && std::exchange(_previousBiomeType, _biomeType) != _biomeType) UpdateBiome(_biomeType);
}

void BiomeGraphicsSwitcher::OnEnable() {
    BiomeSetter::Changed().Add(this, &BiomeGraphicsSwitcher::Apply);
    Apply(BiomeSetter::Biome());
}

void BiomeGraphicsSwitcher::Apply(BiomeType biome) {
    bool matched = false;
    for (const Unit& unit : _units) {
        if (!unit._graphics) continue;
        unit._graphics->SetActive(unit._biomeType == biome);
        matched |= unit._biomeType == biome;
    }
    // With no match every unit is now hidden, so the first is shown as a fallback.
    if (matched) return;

    Console::Warn(Format("There is no biome {0} in {1}", biome, Node().Name()));
    if (_units.empty()) return Console::Error("There is no graphics units in " + Node().Name());
    if (!_units.front()._graphics) return Console::Error("There is no graphics in unit0 in " + Node().Name());
    _units.front()._graphics->SetActive(true);
}

} // namespace Emberfold
