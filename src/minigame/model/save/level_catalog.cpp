#include "minigame/model/save/level_catalog.h"

#include "engine/core/assets.h"
#include "minigame/model/common/extentions.h"

namespace Emberfold {
namespace {

constexpr std::string_view kFolder = "emberfold/levels";

/// Only letters and digits of the name reach the path.
std::string FileFor(int number, std::string_view name) {
    std::string stem = engine::ToLower(name);
    std::ranges::replace_if(stem, [](char c) { return (c < 'a' || c > 'z') && (c < '0' || c > '9'); }, '_');
    return Format("{0}/{1:00}_{2}.json", kFolder, number, stem);
}

} // namespace

std::optional<LevelData> LevelCatalog::Unit::Get() const {
    try {
        return FromJson<LevelData>(Json::Parse(Data));
    } catch (const engine::JsonError& error) {
        Console::Error(Format("{0}: {1}", File, error.what()));
        return std::nullopt;
    }
}

void LevelCatalog::Unit::Set(const LevelData& level) {
    std::vector<std::string> rows;
    for (const CellData& cell : level.Cells) rows.push_back(ToJson(cell).Dump());
    Name = level.Name;
    Data = Format("{{\"Name\":{0},\"BoardResolution\":{1},\"BiomeType\":{2},\"Cells\":[\n{3}\n]}}\n", Json(Name).Dump(),
                  ToJson(level.BoardResolution).Dump(), ToJson(level.BiomeType).Dump(), engine::Join(rows, ",\n"));
}

LevelCatalog LevelCatalog::Load() {
    LevelCatalog catalog;
    for (const std::string& file : engine::Assets::List(kFolder)) {
        const std::string name = engine::Assets::Load(file)["Name"].AsString();
        catalog._levels.push_back({name, engine::Assets::ReadText(file), file});
    }
    return catalog;
}

std::string LevelCatalog::GetNextName(std::string_view name) const {
    const auto index = Find(name);
    return index ? _levels[MathExtentions::Normalized(*index + 1, LevelsCount())].Name : GetFirstName();
}

LevelData LevelCatalog::Get(std::string_view name) const {
    const auto index = Find(name);
    return index ? _levels[*index].Get().value_or(GetDefault()) : GetDefault();
}

void LevelCatalog::Set(const LevelData& level) {
    if (!_writable) return;
    const auto index = Find(level.Name);
    Unit unit = index ? _levels[*index] : Unit{.File = FileFor(LevelsCount() + 1, level.Name)};
    unit.Set(level);
    engine::WriteFileAtomically(engine::Assets::PathOf(unit.File), unit.Data);
    (index ? _levels[*index] : _levels.emplace_back()) = std::move(unit);
}

std::optional<int> LevelCatalog::Find(std::string_view name) const {
    const auto found = std::ranges::find(_levels, name, &Unit::Name);
    return found == _levels.end() ? std::nullopt : std::optional(static_cast<int>(found - _levels.begin()));
}

} // namespace Emberfold
