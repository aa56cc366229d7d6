#include "devtools/level_designer/level_catalog_saver.h"

#include "devtools/forms/status_line.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "minigame/model/board/board.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"

namespace Emberfold {

using SaveLoadData::Level;

void LevelCatalogSaver::OnStart() {
    _nextBiome->SetListener(this, [this] { StepBiome(+1); });
    _previousBiome->SetListener(this, [this] { StepBiome(-1); });
    _save->SetListener(this, &LevelCatalogSaver::Save);
    _load->SetListener(this, [this] { Load(_inputField->GetText()); });
    _create->SetListener(this, &LevelCatalogSaver::Create);
    _resaveAll->SetListener(this, &LevelCatalogSaver::ResaveAll);
    Load(LevelCatalog::Instance().GetFirstName());
}

void LevelCatalogSaver::OnUpdate() {
    const LevelCatalog& catalog = LevelCatalog::Instance();
    const std::string& name = _inputField->GetText();
    _currentBiome->SetText(ToText(Biome()));
    _info->SetText(Format("Levels count {0}", catalog.LevelsCount()));
    _load->SetInteractable(catalog.Contains(name));
    _create->SetInteractable(!name.empty() && !catalog.Contains(name));
    _save->SetInteractable(!name.empty() && Level::Instance()->Inited());
}

void LevelCatalogSaver::StepBiome(int delta) {
    _biomeIndex =
        MathExtentions::Normalized(_biomeIndex + delta, static_cast<int>(engine::EnumMembers<BiomeType>().size()));
}

bool LevelCatalogSaver::Store(const LevelData& level) {
    return devtools::ReportSaving(level.Name, [&] {
        LevelCatalog::Instance().Set(level);
        return engine::Assets::PathOf("emberfold/levels");
    });
}

void LevelCatalogSaver::Save() {
    LevelData level = Level::Instance()->GetCurrentData();
    level.Name = _inputField->GetText();
    level.BiomeType = Biome();
    if (Store(level)) Load(level.Name);
}

void LevelCatalogSaver::Load(const std::string& name) {
    if (!LevelCatalog::Instance().Contains(name)) return;
    Level& level = *Level::Instance();
    if (level.Inited()) level.Dispose();
    // A saved board of this name would be shown in place of the file's, aged by the time since.
    OverridePrefs<>::Override({});
    level.Init(LevelCatalog::Instance().Get(name));

    // So that saving keeps both unless the designer changes them.
    _biomeIndex = 0;
    StepBiome(static_cast<int>(level.Biome()));
    _inputField->SetText(level.LevelName());
}

void LevelCatalogSaver::Create() {
    constexpr int kWidth = 9;
    const std::string name = _inputField->GetText();
    const auto height = engine::ParseNumber<int>(engine::Trim(_yResolution->GetText()));
    if (LevelCatalog::Instance().Contains(name) || !height || *height < 1 ||
        !Board::IsValidResolution({kWidth, *height}))
        return;
    if (Store({.Name = name, .BoardResolution = {kWidth, *height}, .BiomeType = Biome()})) Load(name);
}

void LevelCatalogSaver::ResaveAll() {
    engine::Preferences::DeleteAll();
    const LevelCatalog& catalog = LevelCatalog::Instance();
    std::string name = catalog.GetFirstName();
    for (int left = catalog.LevelsCount(); left > 0; --left, name = catalog.GetNextName(name)) {
        Load(name);
        // A file that cannot be read loads as the default board, which must not be stored.
        if (Level::Instance()->LevelName() == name && !Store(Level::Instance()->GetCurrentData())) return;
    }
}

} // namespace Emberfold
