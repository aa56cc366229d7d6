#include "devtools/level_designer/level_catalog_saver.h"

#include "devtools/forms/status_line.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "minigame/model/board/board.h"
#include "minigame/model/board/content_factory.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"

namespace Emberfold {

using SaveLoadData::Level;

namespace {

constexpr size_t kNamedCells = 4;

/// A level file as the board can take it, with the file's cells as they stand.
struct ReadLevel {
    LevelData level;
    std::vector<Json> cells;
    /// Where each of the level's cells stands in the file.
    std::vector<size_t> shown;
    /// The cells that the board is not given, and why.
    std::vector<std::pair<size_t, std::string>> unshown;
};

std::string Where(const CellData& cell) {
    return Format("{0} at {1}", cell.ContentType, cell.BoardOrigin.ToString());
}

/// A field of the level's heading; what cannot be read is named by the field.
template <class T>
T Heading(const Json& file, const char* field) {
    try {
        return FromJson<T>(file[field]);
    } catch (const engine::JsonError& error) {
        throw engine::JsonError(Format("{0}: {1}", field, error.what()));
    }
}

/// Throws JsonError when the file is not a level at all.
ReadLevel Read(const std::string& text) {
    const Json file = Json::Parse(text);
    ReadLevel read;
    read.level.Name = Heading<std::string>(file, "Name");
    read.level.BoardResolution = Heading<V2>(file, "BoardResolution");
    read.level.BiomeType = Heading<BiomeType>(file, "BiomeType");
    if (!Board::IsValidResolution(read.level.BoardResolution))
        throw engine::JsonError("a board cannot be " + read.level.BoardResolution.ToString());
    for (const Json& cell : file["Cells"].Items()) read.cells.push_back(cell);
    for (size_t position = 0; position < read.cells.size(); ++position) {
        try {
            CellData cell = FromJson<CellData>(read.cells[position]);
            if (!ContentFactory::Instance().Find(cell.ContentType)) {
                read.unshown.emplace_back(position,
                                          Format("no piece is of kind {0}", static_cast<int>(cell.ContentType)));
                continue;
            }
            read.level.Cells.push_back(std::move(cell));
            read.shown.push_back(position);
        } catch (const engine::JsonError& error) {
            read.unshown.emplace_back(position, Format("cell {0} cannot be read: {1}", position + 1, error.what()));
        }
    }
    return read;
}

/// Whether the file can be read as a level now.
bool Readable(const std::string& file) {
    try {
        Read(engine::Assets::ReadText(file));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// The position among the biomes that the page names.
std::optional<int> BiomeIndexOf(BiomeType biome) {
    const auto& biomes = engine::EnumMembers<BiomeType>();
    const auto found = std::ranges::find(biomes, biome, &engine::EnumMember<BiomeType>::value);
    return found == biomes.end() ? std::nullopt : std::optional(static_cast<int>(found - biomes.begin()));
}

/// Why the board refused the cell.
std::string Refusal(const CellData& cell) {
    const PieceTemplate& piece = ContentFactory::Instance().Get(cell.ContentType);
    const auto points =
        GridExtentions::GridPositionsFromRelatives(piece.Footprint, GridToWorld(cell.BoardOrigin), cell.Angle);
    const bool onBoard =
        std::ranges::all_of(points, [](Vec2i point) { return Board::Instance()->TryGetCell(point) != nullptr; });
    return Where(cell) + (onBoard ? ": another piece stands there" : ": it lies off the board");
}

std::string FileName(const std::string& file) {
    return std::filesystem::path(file).filename().string();
}

/// Names the files of the levels' folder without the folder.
std::string Shortened(std::string message) {
    return engine::Replace(std::move(message), engine::Assets::PathOf("emberfold/levels").string() + "/", "");
}

} // namespace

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
    const Level& level = *Level::Instance();
    _currentBiome->SetText(ToText(Biome()));
    _info->SetText(Format("Levels count {0}", catalog.LevelsCount()));
    _load->SetInteractable(catalog.Contains(name));
    _create->SetInteractable(!name.empty() && !catalog.Contains(name));
    // Another level's file holds work of its own.
    _save->SetInteractable(!name.empty() && level.Inited() && (name == level.LevelName() || !catalog.Contains(name)));
    const std::string notices = Notices();
    _notices->SetActive(!notices.empty());
    _noticeText->SetText(notices);
}

BiomeType LevelCatalogSaver::Biome() const {
    return _biomeIndex ? engine::EnumMembers<BiomeType>()[*_biomeIndex].value : Level::Instance()->Biome();
}

void LevelCatalogSaver::StepBiome(int delta) {
    // From a biome without a name, the next is the first and the previous the last.
    _biomeIndex = MathExtentions::Normalized(_biomeIndex.value_or(delta > 0 ? -1 : 0) + delta,
                                             static_cast<int>(engine::EnumMembers<BiomeType>().size()));
}

bool LevelCatalogSaver::Store(const std::optional<std::string>& file, const LevelData& level,
                              const std::vector<Kept>& kept) {
    LevelCatalog& catalog = LevelCatalog::Instance();
    const std::string problem = file.value_or(level.Name);
    std::vector<Json> cells;
    for (const Kept& cell : kept) cells.push_back(cell.cell);
    return devtools::ReportSaving(level.Name, [&] {
        try {
            if (file) {
                catalog.SetIn(*file, level, cells);
            } else {
                catalog.Set(level, cells);
            }
        } catch (const LevelFileChanged& error) {
            // Loading a file that cannot be read would leave the board as it is.
            const bool unreadable = file && !Readable(*file);
            _problems[problem] = Format(
                "{0} is not saved: {1}. Save the board under a new name, or {2}", level.Name, error.what(),
                unreadable ? "mend the file and load the level to take it in" : "load the level to take in its file");
            throw;
        } catch (const engine::FileError& error) {
            _problems[problem] = Format("{0} is not saved: {1}", level.Name, error.what());
            throw;
        }
        _problems.erase(problem);
        return engine::Assets::PathOf(file.value_or(catalog.Find(level.Name)->File));
    });
}

LevelData LevelCatalogSaver::Board() const {
    LevelData board = Level::Instance()->GetCurrentData();
    board.BiomeType = Biome();
    return board;
}

void LevelCatalogSaver::Save() {
    const std::string name = _inputField->GetText();
    LevelData level = Board();
    // Into the file that the board came from, whatever other file bears its name.
    if (name == level.Name) {
        if (Store(_openFile, level, _kept)) Open(_openFile);
        return;
    }
    if (LevelCatalog::Instance().Contains(name)) return;
    level.Name = name;
    if (Store(std::nullopt, level, {})) OpenNew(name);
}

void LevelCatalogSaver::Load(const std::string& name) {
    const std::vector<std::string> files = LevelCatalog::Instance().FilesNamed(name);
    // Loading the open level again shows its file as it is, which drops the board's changes.
    if (std::ranges::find(files, _openFile) != files.end()) {
        Open(_openFile);
        return;
    }
    // Two files that bear the name are named on screen; neither is taken for the other.
    if (files.size() != 1 || Refused(name + " is not loaded", true)) return;
    Open(files.front());
}

bool LevelCatalogSaver::Refused(const std::string& what, bool biomeToo) {
    if (!(biomeToo ? Unsaved() : Changed())) return false;
    _refusedForBiome = biomeToo;
    _refusal = Format("{0}, so that the board's changes stay: save them, or load {1} again to drop them", what,
                      Level::Instance()->LevelName());
    return true;
}

bool LevelCatalogSaver::Open(const std::string& file) {
    LevelCatalog& catalog = LevelCatalog::Instance();
    const LevelCatalog::Unit* unit = catalog.FindFile(file);
    if (!unit) return false;
    std::optional<ReadLevel> read;
    try {
        // A text that the board cannot take is not taken in, so that saving still finds the file changed.
        catalog.Reload(file, [&](const std::string& text) { read = Read(text); });
    } catch (const std::exception& error) {
        _problems[file] = Format("{0} cannot be read, so it is left as it is: {1}", FileName(file), error.what());
        Console::Error(Format("Cannot load {0}: {1}", file, error.what()));
        return false;
    }
    _problems.erase(file);

    Level& level = *Level::Instance();
    if (level.Inited()) level.Dispose();
    // A saved board of this name would be shown in place of the file's, aged by the time since.
    OverridePrefs<>::Override({});
    level.Init(read->level);

    _openFile = file;
    _refusal.clear();
    _biomeLeft.clear();
    _shown = ToJson(level.GetCurrentData());
    _kept.clear();
    for (const auto& [position, why] : read->unshown) _kept.push_back({position, read->cells[position], why});
    for (const size_t refused : level.Refused()) {
        const size_t position = read->shown[refused];
        _kept.push_back({position, read->cells[position], Refusal(read->level.Cells[refused])});
    }
    std::ranges::sort(_kept, {}, &Kept::position);

    // So that saving keeps both unless the designer changes them, a biome without a name too.
    _biomeIndex = BiomeIndexOf(level.Biome());
    _inputField->SetText(level.LevelName());
    return true;
}

void LevelCatalogSaver::OpenNew(const std::string& name) {
    if (const LevelCatalog::Unit* unit = LevelCatalog::Instance().Find(name)) Open(unit->File);
}

bool LevelCatalogSaver::Changed() const {
    const Level& level = *Level::Instance();
    return level.Inited() && ToJson(level.GetCurrentData()) != _shown;
}

bool LevelCatalogSaver::Unsaved() const {
    const Level& level = *Level::Instance();
    return level.Inited() && ToJson(Board()) != _shown;
}

bool LevelCatalogSaver::KeepChanges() {
    if (!Changed()) return true;
    const LevelData board = Level::Instance()->GetCurrentData();
    if (!Store(_openFile, board, _kept)) return false;
    _shown = ToJson(board);
    return true;
}

void LevelCatalogSaver::Create() {
    constexpr int kWidth = 9;
    const std::string name = _inputField->GetText();
    const auto height = engine::ParseNumber<int>(engine::Trim(_yResolution->GetText()));
    if (LevelCatalog::Instance().Contains(name) || !height || *height < 1 ||
        !Board::IsValidResolution({kWidth, *height}) || Refused(name + " is not created", false))
        return;
    if (Store(std::nullopt, {.Name = name, .BoardResolution = {kWidth, *height}, .BiomeType = Biome()}, {}))
        OpenNew(name);
}

void LevelCatalogSaver::ResaveAll() {
    // Every level is saved again without a new biome, the open one too.
    const Level& level = *Level::Instance();
    std::string biomeLeft;
    if (level.Inited() && Biome() != level.Biome())
        biomeLeft = Format(
            "Re-save all keeps each level's biome: the biome chosen, {0}, is not written to {1}, which "
            "holds {2}",
            ToText(Biome()), FileName(_openFile), ToText(level.Biome()));
    // The board's changes live in the store that is wiped next; saving every level is what was asked.
    if (!KeepChanges()) return;
    engine::Preferences::DeleteAll();
    LevelCatalog& catalog = LevelCatalog::Instance();
    const std::vector<std::string> files = catalog.Files();
    // Every name as it stands now, so that no level is written under a name that another file took meanwhile.
    for (const std::string& file : files) {
        try {
            catalog.Reload(file, [](const std::string& text) { Read(text); });
        } catch (const std::exception&) {
            // Named when it is opened below.
        }
    }
    // A file that cannot be read or written, or that bears another's name, is named and left; the others are saved.
    for (const std::string& file : files) {
        if (catalog.FilesNamed(catalog.FindFile(file)->Name).size() == 1 && Open(file))
            Store(file, Level::Instance()->GetCurrentData(), _kept);
    }
    _biomeLeft = std::move(biomeLeft);
}

std::string LevelCatalogSaver::Notices() const {
    std::vector<std::string> lines;
    const Level& level = *Level::Instance();
    if (level.Inited()) {
        const Json held = _shown["BiomeType"];
        if (Changed()) lines.push_back(Format("The board has changes that {0} lacks", FileName(_openFile)));
        if (ToJson(Biome()) != held)
            lines.push_back(Format("The biome chosen, {0}, is a change that {1} lacks: it holds {2}", ToText(Biome()),
                                   FileName(_openFile), ToText(FromJson<BiomeType>(held))));
        if (!_biomeIndex)
            lines.push_back(
                Format("{0} holds the biome {1}, which this page cannot show: saving keeps it, unless "
                       "another biome is chosen",
                       FileName(_openFile), ToText(level.Biome())));
    }
    if (!_refusal.empty() && (_refusedForBiome ? Unsaved() : Changed())) lines.push_back(_refusal);
    if (!_biomeLeft.empty()) lines.push_back(_biomeLeft);
    if (!_kept.empty()) {
        std::vector<std::string> kept{Format(
            "{0} keeps {1} cells as they stand, which the board does not show:", FileName(_openFile), _kept.size())};
        for (size_t index = 0; index < std::min(_kept.size(), kNamedCells); ++index)
            kept.push_back("  - " + _kept[index].why);
        if (_kept.size() > kNamedCells) kept.push_back(Format("  - and {0} more", _kept.size() - kNamedCells));
        lines.push_back(engine::Join(kept, "\n"));
    }
    const LevelCatalog& catalog = LevelCatalog::Instance();
    std::set<std::string> named;
    for (const std::string& file : catalog.Files()) {
        const std::string& name = catalog.FindFile(file)->Name;
        const std::vector<std::string> twins = catalog.FilesNamed(name);
        if (twins.size() < 2 || !named.insert(name).second) continue;
        std::vector<std::string> shown;
        for (const std::string& twin : twins) shown.push_back(FileName(twin));
        lines.push_back(
            Format("{0} bear one name, {1}: Load opens none of them but the level on the board, and Re-save "
                   "all leaves them as they are, until each has a name of its own",
                   devtools::Listed(shown), name));
    }
    for (const auto& [file, problem] : _problems) lines.push_back(Shortened(problem));
    // A blank line between notices, since a long one wraps.
    return engine::Join(lines, "\n\n");
}

} // namespace Emberfold
