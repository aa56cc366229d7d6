#pragma once

#include "minigame/model/save/level_data.h"

namespace Emberfold {

/// Tells the scenery which biome to show.
class BiomeSetter final : public Component {
public:
    static BiomeType Biome() { return Global<Shared>().biome; }
    static Signal<BiomeType>& Changed() { return Global<Shared>().changed; }

    /// With `_forceSet`, this one is shown whatever the level says.
    BiomeType _biomeType{};
    bool _forceSet = false;

    void UpdateBiome(BiomeType biome);

private:
    struct Shared {
        BiomeType biome = BiomeType::Emerald;
        Signal<BiomeType> changed;
    };

    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

    std::optional<BiomeType> _previousBiomeType;
};

/// Shows the one of its objects that belongs to the current biome.
class BiomeGraphicsSwitcher final : public Component {
public:
    struct Unit {
        BiomeType _biomeType{};
        Ref<SceneObject> _graphics;
    };

    std::vector<Unit> _units;

private:
    void OnEnable() override;
    void OnDisable() override { BiomeSetter::Changed().Remove(this); }
    void Apply(BiomeType biome);
};

} // namespace Emberfold
