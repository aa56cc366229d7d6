/*
 * Keeps the levels of one asset folder in memory, each as its name, its file and the exact text of
 * that file. Reading parses the text on demand, and a level that is missing or unreadable gives
 * way to the default one. Both ways of storing a level end in Write, which first compares the text
 * in memory with the file on disk and refuses to overwrite a file that differs. Reload takes in
 * such an outside change, after which the level can be written again.
 */
#include "minigame/model/save/level_catalog.h"

#include "engine/core/assets.h"
#include "minigame/model/common/extentions.h"

namespace Emberfold {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "emberfold/levels";

/// Only letters and digits of the name reach the path.
std::string FileFor(int number, std::string_view name) {
    // Number 7 and the name "Ice Cave 2" give "07_ice_cave_2.json" in the folder. Names that
    // differ only in case or punctuation share a stem, so the number has to tell them apart.
    std::string stem = engine::ToLower(name);
    std::ranges::replace_if(stem, [](char c) { return (c < 'a' || c > 'z') && (c < '0' || c > '9'); }, '_');
    return Format("{0}/{1:00}_{2}.json", kFolder, number, stem);
}

} // namespace

// Parses anew on each call. Bad JSON is logged with its file and gives nullopt, which
// LevelCatalog::Get turns into the default level.
std::optional<LevelData> LevelCatalog::Unit::Get() const {
    try {
        return FromJson<LevelData>(Json::Parse(Data));
    } catch (const engine::JsonError& error) {
        Console::Error(Format("{0}: {1}", File, error.what()));
        return std::nullopt;
    }
}

// Changes only this unit in memory; Write puts it on disk. The kept cells are already JSON and
// follow the level's own as they are, one cell to a row: two cells and one kept make three rows.
void LevelCatalog::Unit::Set(const LevelData& level, std::span<const Json> kept) {
    std::vector<std::string> rows;
    for (const CellData& cell : level.Cells) rows.push_back(ToJson(cell).Dump());
    for (const Json& cell : kept) rows.push_back(cell.Dump());
    Name = level.Name;
    Data = Format("{{\"Name\":{0},\"BoardResolution\":{1},\"BiomeType\":{2},\"Cells\":[\n{3}\n]}}\n", Json(Name).Dump(),
                  ToJson(level.BoardResolution).Dump(), ToJson(level.BiomeType).Dump(), engine::Join(rows, ",\n"));
}

LevelCatalog LevelCatalog::Load() {
    LevelCatalog catalog;
    for (const std::string& file : engine::Assets::List(kFolder)) {
        const std::string name = engine::Assets::Load(file)["Name"].AsString();
        // The raw text is stored beside the parsed name because Write compares it with the file
        // character by character.
        catalog._levels.push_back({name, engine::Assets::ReadText(file), file});
    }
    return catalog;
}

std::string LevelCatalog::GetNextName(std::string_view name) const {
    const auto index = IndexOf(name);
    // An unknown name leads to the first level. With three levels the last has index 2, and
    // Normalized must bring the resulting 3 back into range, since the result indexes the list
    // directly.
    return index ? _levels[MathExtentions::Normalized(*index + 1, LevelsCount())].Name : GetFirstName();
}

LevelData LevelCatalog::Get(std::string_view name) const {
    const Unit* unit = Find(name);
    return unit ? unit->Get().value_or(GetDefault()) : GetDefault();
}

void LevelCatalog::Set(const LevelData& level, std::span<const Json> kept) {
    // A name that the catalog does not hold adds a new level; of several with the same name, the
    // first is written.
    Write(IndexOf(level.Name), level, kept);
}

void LevelCatalog::SetIn(std::string_view file, const LevelData& level, std::span<const Json> kept) {
    // Finding the level by file allows its name to change, and reaches each of several levels that
    // share a name.
    const auto index = IndexOfFile(file);
    if (!index) throw engine::FileError(std::string(file) + " is not a level of the catalog");
    Write(index, level, kept);
}

void LevelCatalog::Write(std::optional<int> index, const LevelData& level, std::span<const Json> kept) {
    if (!_writable) return;
    // The work is done on a copy, so a refusal or a failed write leaves the catalog as it was.
    Unit unit = index ? _levels[*index] : Unit{.File = FreeFile(level.Name)};
    const fs::path path = engine::Assets::PathOf(unit.File);
    // For a new level this is nullopt, which equals the disk's side only if no file is there yet.
    // For a known one the file must exist and hold the same text, so a deleted file is refused
    // too.
    const std::optional<std::string> held = index ? std::optional(unit.Data) : std::nullopt;
    if ((fs::exists(path) ? std::optional(engine::ReadFile(path)) : std::nullopt) != held)
        throw LevelFileChanged(path.string() + " was changed outside, so it is left as it is");
    unit.Set(level, kept);
    // The file goes first and the catalog follows, so the text in memory is never ahead of the
    // disk.
    engine::WriteFileAtomically(path, unit.Data);
    (index ? _levels[*index] : _levels.emplace_back()) = std::move(unit);
}

void LevelCatalog::Reload(std::string_view file, const std::function<void(const std::string& text)>& check) {
    const auto index = IndexOfFile(file);
    if (!index) return;
    Unit& unit = _levels[*index];
    std::string text = engine::Assets::ReadText(unit.File);
    try {
        unit.Name = Json::Parse(text)["Name"].AsString();
        if (check) check(text);
    } catch (const engine::JsonError& error) {
        // JSON errors from the check arrive here too, and leave as a FileError that names the full
        // path.
        throw engine::FileError(Format("{0}: {1}", engine::Assets::PathOf(unit.File).string(), error.what()));
    }
    // Replaced only once the text has parsed and passed the check. Until then the old text differs
    // from the changed file, and Write refuses to overwrite it.
    unit.Data = std::move(text);
}

// The pointer leads into _levels, so it must not be kept across a Set that adds a level: the list
// may move as it grows.
const LevelCatalog::Unit* LevelCatalog::Find(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? &_levels[*index] : nullptr;
}

const LevelCatalog::Unit* LevelCatalog::FindFile(std::string_view file) const {
    const auto index = IndexOfFile(file);
    return index ? &_levels[*index] : nullptr;
}

std::vector<std::string> LevelCatalog::Files() const {
    std::vector<std::string> files;
    for (const Unit& unit : _levels) files.push_back(unit.File);
    return files;
}

std::vector<std::string> LevelCatalog::FilesNamed(std::string_view name) const {
    std::vector<std::string> files;
    for (const Unit& unit : _levels) {
        if (unit.Name == name) files.push_back(unit.File);
    }
    return files;
}

std::optional<int> LevelCatalog::IndexOfFile(std::string_view file) const {
    const auto found = std::ranges::find(_levels, file, &Unit::File);
    return found == _levels.end() ? std::nullopt : std::optional(static_cast<int>(found - _levels.begin()));
}

std::optional<int> LevelCatalog::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_levels, name, &Unit::Name);
    return found == _levels.end() ? std::nullopt : std::optional(static_cast<int>(found - _levels.begin()));
}

std::string LevelCatalog::FreeFile(std::string_view name) const {
    // Starts from the higher of the level count and the largest number that leads a file name; a
    // name without one counts as 0. With three levels and a file "07_cave.json", the first try is
    // 8, and the loop goes on while that path is taken.
    int number = LevelsCount();
    for (const std::string& file : engine::Assets::List(kFolder)) {
        const std::string stem = fs::path(file).filename().string();
        number = std::max(number, engine::ParseNumber<int>(stem.substr(0, stem.find('_'))).value_or(0));
    }
    std::string file;
    do file = FileFor(++number, name);
    while (fs::exists(engine::Assets::PathOf(file)));
    return file;
}

} // namespace Emberfold
