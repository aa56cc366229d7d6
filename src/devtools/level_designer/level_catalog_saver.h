#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/save/level_data.h"

namespace Emberfold {

/// Creates, loads and saves the levels of the catalog. It wipes the preferences, so its scene must use a scratch store.
class LevelCatalogSaver final : public Component {
public:
    Ref<ui::Button> _nextBiome, _previousBiome;
    Ref<ui::Text> _currentBiome, _info;
    /// The level's name.
    Ref<ui::InputField> _inputField;
    Ref<ui::Button> _save, _load, _resaveAll;
    Ref<ui::InputField> _yResolution;
    Ref<ui::Button> _create;

private:
    void OnStart() override;
    void OnUpdate() override;

    BiomeType Biome() const { return engine::EnumMembers<BiomeType>()[_biomeIndex].value; }
    void StepBiome(int delta);
    void Save();
    void Load(const std::string& name);
    void Create();
    void ResaveAll();
    /// False, after an error in the log, when the file could not be written.
    static bool Store(const LevelData& level);

    int _biomeIndex = 0;
};

} // namespace Emberfold
