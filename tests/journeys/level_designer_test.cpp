#include <random>

#include "devtools/forms/form.h"
#include "devtools/level_designer/level_catalog_saver.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/lookup.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "minigame/model/board/board.h"
#include "minigame/model/board/content_factory.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"
#include "startup/launch.h"
#include "support/emberfold_test.h"
#include "support/shown_widgets.h"

namespace {

namespace fs = std::filesystem;
namespace Assets = engine::Assets;
using namespace Emberfold;
using engine::Rect;

constexpr std::string_view kLevels = "emberfold/levels";

/// Whether everything in `before` is still there. Saving may spell out defaults that a file had left out.
bool Keeps(const Json& after, const Json& before) {
    if (before.IsArray()) return after.IsArray() && std::ranges::equal(after.Items(), before.Items(), Keeps);
    if (!before.IsObject()) return after == before;
    return std::ranges::all_of(before.Fields(),
                               [&](const auto& field) { return Keeps(after[field.first], field.second); });
}

/// Each cell of `before` stands for one of `after` that keeps it, and there are no others.
bool SameCells(const std::vector<Json>& after, const std::vector<Json>& before) {
    if (after.size() != before.size()) return false;
    std::vector<int> holder(after.size(), -1);
    std::function<bool(size_t, std::vector<bool>&)> place = [&](size_t cell, std::vector<bool>& tried) {
        for (size_t spot = 0; spot < after.size(); ++spot) {
            if (tried[spot] || !Keeps(after[spot], before[cell])) continue;
            tried[spot] = true;
            if (holder[spot] < 0 || place(static_cast<size_t>(holder[spot]), tried)) {
                holder[spot] = static_cast<int>(cell);
                return true;
            }
        }
        return false;
    };
    // Saving mostly keeps the order, so most cells hold their own place.
    std::vector<size_t> unplaced;
    for (size_t cell = 0; cell < before.size(); ++cell) {
        if (Keeps(after[cell], before[cell])) {
            holder[cell] = static_cast<int>(cell);
        } else {
            unplaced.push_back(cell);
        }
    }
    for (const size_t cell : unplaced) {
        std::vector<bool> tried(after.size(), false);
        if (!place(cell, tried)) return false;
    }
    return true;
}

std::vector<Json> CellsOf(const Json& level) {
    std::vector<Json> cells;
    if (level["Cells"].IsArray()) cells = level["Cells"].Items();
    return cells;
}

std::optional<Json> Parsed(const std::string& text) {
    try {
        Json level = Json::Parse(text);
        if (level.IsObject() && level["Name"].IsString()) return level;
    } catch (const engine::JsonError&) {
    }
    return std::nullopt;
}

/// A level that the board can take: a biome that is a number or a known name, and a board of at most 500 rows.
bool Readable(const std::string& text) {
    const auto level = Parsed(text);
    if (!level) return false;
    const Json& biome = (*level)["BiomeType"];
    const Json& rows = (*level)["BoardResolution"]["y"];
    return (!biome.IsString() || engine::ParseEnum<BiomeType>(biome.AsString())) &&
           (!rows.IsNumber() || rows.AsInt64() <= 500);
}

bool SameHeading(const Json& after, const Json& before) {
    return std::ranges::all_of(std::array{"Name", "BoardResolution", "BiomeType"},
                               [&](const char* field) { return Keeps(after[field], before[field]); });
}

/// The cells of `level` that `board` does not hold.
std::vector<Json> Unshown(const Json& level, const Json& board) {
    std::vector<Json> unshown, shown = CellsOf(board);
    for (const Json& cell : CellsOf(level)) {
        const auto found = std::ranges::find_if(shown, [&](const Json& piece) { return Keeps(piece, cell); });
        if (found == shown.end()) {
            unshown.push_back(cell);
        } else {
            shown.erase(found);
        }
    }
    return unshown;
}

std::vector<Json>& CellList(Json& level) {
    return level.FindIgnoringCase("Cells")->Items();
}

std::vector<Json> Joined(std::vector<Json> cells, const std::vector<Json>& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

Json Cell(ContentType kind, Vec2i origin, int angle = 0) {
    return Json::MakeObject({{"ContentType", static_cast<int>(kind)},
                             {"BoardOrigin", Json::MakeObject({{"x", origin.x}, {"y", origin.y}})},
                             {"Angle", angle},
                             {"Sub", Json::MakeObject({})}});
}

class JourneyLevelDesigner : public EmberfoldTest {
public:
    JourneyLevelDesigner() {
        log.Allow("Cannot spawn");
        log.Allow("Error saving file");
        log.Allow("Cannot load");
    }

    /// On a copy of the shipped assets, whose levels' folder `trim` may change first.
    void Open(const std::function<void(const fs::path&)>& trim = {}) {
        const fs::path assets = folder.Path() / "assets";
        fs::remove_all(assets);
        fs::copy(shipped, assets, fs::copy_options::recursive);
        if (trim) trim(assets / kLevels);
        StopServer();
        RestartEngine();
        Assets::SetFolder(assets);
        StartServer();
        engine::Screen::Resize(devtools::form::kWindowSize);
        ::Launch({.dataFolder = folder.Path() / "phone", .serverUrl = server->Url(), .toolScene = "level-designer"});
        Step(3);
    }

    static fs::path PathOf(const std::string& file) { return Assets::PathOf(kLevels) / file; }
    static std::string Text(const std::string& file) { return engine::ReadFile(PathOf(file)); }
    static Json Level(const std::string& file) { return Json::Parse(Text(file)); }
    static void Write(const std::string& file, const std::string& text) {
        engine::WriteFileAtomically(PathOf(file), text);
    }
    static void Write(const std::string& file, const Json& level) { Write(file, level.Dump()); }

    /// Every file of the folder by name, with its text.
    static std::map<std::string, std::string> Folder() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Assets::PathOf(kLevels)))
            files[entry.path().filename().string()] = engine::ReadFile(entry.path());
        return files;
    }

    static Json Board() { return ToJson(SaveLoadData::Level::Instance()->GetCurrentData()); }
    static std::string OpenLevel() { return SaveLoadData::Level::Instance()->LevelName(); }

    /// As the paint tool does it.
    static bool Paint(ContentType kind, Vec2i cell, Angle angle = Angle::Forward) {
        return Emberfold::Board::Instance()->SpawnObject(cell, angle, ContentFactory::Instance().Get(kind));
    }
    /// A cell where a coin fits.
    static Vec2i FreeCell() {
        const Vec2i size = Emberfold::Board::Instance()->Resolution();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (!At({x, y})) return {x, y};
            }
        }
        throw std::runtime_error("The board is full");
    }

    void Load(const std::string& name) {
        Type("Name", name);
        Tap("Load");
    }

    /// The status line stands beside the board's columns, not over a cell.
    void ExpectTheStatusLineBesideTheBoard() {
        const auto rows = Emberfold::Board::Instance()->Resolution();
        float left = ScreenPointOf({0, 0}).x, right = left;
        for (const Vec2i& cell : {Vec2i(0, rows.y - 1), Vec2i(rows.x - 1, 0), Vec2i(rows.x - 1, rows.y - 1)}) {
            left = std::min(left, ScreenPointOf(cell).x);
            right = std::max(right, ScreenPointOf(cell).x);
        }
        const float half = (right - left) / static_cast<float>(2 * (rows.x - 1));
        bool seen = false;
        for (const auto& text : ShownTexts()) {
            const std::string& line = text->GetText();
            if (line.find("saved to file") == line.npos && line.find("Error saving file") == line.npos) continue;
            const Rect pill = ui::BoxOf(*text->Node().Parent()).ScreenRect();
            EXPECT_TRUE(pill.max.x < left - half || pill.min.x > right + half) << line;
            seen = true;
        }
        EXPECT_TRUE(seen);
    }

    fs::path shipped = Assets::Folder();
};

TEST_F(JourneyLevelDesigner, WhatTheBoardCannotShowAndWhatChangedOutsideStayInTheFiles) {
    Open();
    const std::string first = "01_meadowgate.json", second = "02_crowfield.json", third = "03_antler_wood.json";

    // Four cells that the board cannot show, and a change to another level, both made while the designer is open.
    Json crowfield = Level(second);
    const Json taken = crowfield["Cells"].Items().front();
    const std::vector<Json> unshown = {Cell(ContentType::Rock1x1V1, {2, 40}),
                                       Cell(static_cast<ContentType>(99), {3, 3}),
                                       Json::MakeObject({{"ContentType", "rock"}, {"BoardOrigin", 7}})};
    for (const Json& cell : Joined({taken}, unshown)) CellList(crowfield).push_back(cell);
    Write(second, crowfield);
    Json antlerWood = Level(third);
    CellList(antlerWood).pop_back();
    Write(third, antlerWood);

    // A piece painted on the open level, then every level saved again.
    const Vec2i painted = FreeCell();
    ASSERT_TRUE(Paint(ContentType::Coin, painted));
    Step(2);
    EXPECT_TRUE(Reads("The board has changes that 01_meadowgate.json lacks"));
    Tap("Re-save all");
    EXPECT_TRUE(SameCells(CellsOf(Level(second)), CellsOf(crowfield)));
    for (const Json& cell : unshown) EXPECT_EQ(std::ranges::count(CellsOf(Level(second)), cell), 1) << cell.Dump();
    EXPECT_TRUE(SameCells(CellsOf(Level(third)), CellsOf(antlerWood)));
    EXPECT_TRUE(std::ranges::any_of(CellsOf(Level(first)),
                                    [&](const Json& cell) { return Keeps(cell, Cell(ContentType::Coin, painted)); }));

    // Shown, they are named, and saving the level keeps them.
    Load("Crowfield");
    EXPECT_TRUE(Reads("02_crowfield.json keeps 4 cells as they stand"));
    EXPECT_TRUE(Reads("no piece is of kind 99"));
    EXPECT_TRUE(Reads("Rock1x1V1 at x:2 y:40: it lies off the board"));
    EXPECT_TRUE(Reads("another piece stands there"));
    const std::vector<Json> kept = Unshown(Level(second), Board());
    EXPECT_EQ(kept.size(), 4);
    Emberfold::Board::Instance()->DestroyObjectInPoint(FromJson<V2>(taken["BoardOrigin"]));
    Step(2);
    const Json edited = Board();
    Tap("Save");
    EXPECT_TRUE(SameCells(CellsOf(Level(second)), Joined(CellsOf(edited), kept)));
    // The second mine has its cell now.
    EXPECT_TRUE(Reads("02_crowfield.json keeps 3 cells as they stand"));
    Look("level-designer-kept");

    // A change made outside to the open level is never written over, and loading the level takes it in.
    Json changed = Level(second);
    CellList(changed).erase(CellList(changed).begin());
    Write(second, changed);
    const std::string handEdit = Text(second);
    ASSERT_TRUE(Paint(ContentType::Coin, FreeCell()));
    Tap("Save");
    EXPECT_EQ(Text(second), handEdit);
    Load("Meadowgate");
    EXPECT_EQ(Text(second), handEdit);
    EXPECT_EQ(OpenLevel(), "Crowfield");
    EXPECT_TRUE(Reads("02_crowfield.json was changed outside, so it is left as it is"));
    EXPECT_TRUE(Reads("The board has changes that 02_crowfield.json lacks"));
    Look("level-designer-changed-outside");
    ExpectTheStatusLineBesideTheBoard();
    Load("Crowfield");
    EXPECT_FALSE(Reads("changed outside"));
    EXPECT_TRUE(SameCells(Joined(CellsOf(Board()), Unshown(changed, Board())), CellsOf(changed)));

    // A file that is not a level is named and left.
    Write(third, std::string("{\"Name\":"));
    Tap("Re-save all");
    EXPECT_EQ(Text(third), "{\"Name\":");
    EXPECT_TRUE(Reads("03_antler_wood.json cannot be read, so it is left as it is"));

    // A new level never takes a file that is there, in the catalog or not.
    const std::string stray = "11_goose_green.json", strayText = R"({"Name":"Stray"})";
    Write(stray, strayText);
    Type("Name", "Goose Green");
    Type("Rows", "12");
    Tap("Create");
    EXPECT_EQ(Text(stray), strayText);
    EXPECT_EQ(Level("12_goose_green.json")["Name"].AsString(), "Goose Green");
    EXPECT_EQ(OpenLevel(), "Goose Green");
}

TEST_F(JourneyLevelDesigner, ALevelRenamedOutsideIsWrittenOnlyToItsOwnFileAndTheBoardsChangesWaitToBeSaved) {
    Open();
    const std::string second = "02_crowfield.json", third = "03_antler_wood.json";
    const std::string crowfield = Text(second);
    Load("Antler Wood");

    // Its name is changed outside to another level's, while the board has changes of its own.
    Write(third, Level(third).Set("Name", "Crowfield"));
    const std::string renamed = Text(third);
    const Vec2i painted = FreeCell();
    ASSERT_TRUE(Paint(ContentType::Coin, painted));
    Tap("Save");
    EXPECT_EQ(Text(third), renamed);
    EXPECT_EQ(Text(second), crowfield);

    // Another level, or a new one, would replace the board: neither comes until its changes are saved or dropped.
    Load("Meadowgate");
    EXPECT_EQ(OpenLevel(), "Antler Wood");
    EXPECT_TRUE(
        Reads("Meadowgate is not loaded, so that the board's changes stay: save them, or load Antler Wood "
              "again to drop them"));
    Type("Name", "Goose Green");
    Type("Rows", "12");
    Tap("Create");
    EXPECT_EQ(OpenLevel(), "Antler Wood");
    EXPECT_TRUE(Reads("Goose Green is not created, so that the board's changes stay"));
    EXPECT_FALSE(fs::exists(PathOf("11_goose_green.json")));

    // Loaded again, the file bears the other's name; saving writes only to it, and both are named.
    Load("Antler Wood");
    EXPECT_EQ(OpenLevel(), "Crowfield");
    EXPECT_TRUE(Reads("02_crowfield.json and 03_antler_wood.json bear one name, Crowfield"));
    ASSERT_TRUE(Paint(ContentType::Coin, painted));
    Tap("Save");
    EXPECT_EQ(Text(second), crowfield);
    EXPECT_TRUE(std::ranges::any_of(CellsOf(Level(third)),
                                    [&](const Json& cell) { return Keeps(cell, Cell(ContentType::Coin, painted)); }));
    EXPECT_TRUE(Reads("Crowfield saved to file: emberfold/levels/03_antler_wood.json"));
    ExpectTheStatusLineBesideTheBoard();

    // Loading the level on the board drops its changes, from its own file.
    Emberfold::Board::Instance()->DestroyObjectInPoint(painted);
    Load("Crowfield");
    EXPECT_TRUE(At<CellObject>(painted));

    // A biome chosen is a change too, which Load names; saving all goes past both files.
    Tap("Next biome");
    EXPECT_TRUE(Reads("The biome chosen, Amethyst, is a change that 03_antler_wood.json lacks: it holds Emerald"));
    Load("Meadowgate");
    EXPECT_EQ(OpenLevel(), "Crowfield");
    EXPECT_TRUE(Reads("Meadowgate is not loaded"));
    Look("level-designer-one-name");
    const std::string last = std::prev(Folder().end())->first;
    Tap("Re-save all");
    EXPECT_EQ(Level(third)["BiomeType"], ToJson(BiomeType::Emerald));
    EXPECT_EQ(Text(second), crowfield);
    EXPECT_EQ(OpenLevel(), Level(last)["Name"].AsString());
    EXPECT_TRUE(Reads("Load opens none of them but the level on the board, and Re-save all leaves them as they are"));
}

TEST_F(JourneyLevelDesigner, AFileThatTheBoardCannotReadIsLeftAsItIsAndTheBoardsChangesStayUnsaved) {
    const std::string third = "03_antler_wood.json";
    const std::vector<std::pair<std::string, Json>> unreadable = {
        {"BiomeType", Json("Topaz")}, {"BoardResolution", Json::MakeObject({{"x", 9}, {"y", 600}})}};
    for (const auto& [field, value] : unreadable) {
        SCOPED_TRACE(field);
        Open();
        Load("Antler Wood");
        const Vec2i painted = FreeCell();
        ASSERT_TRUE(Paint(ContentType::Coin, painted));

        // Outside, the open level's file gets one more cell and a field that the board cannot take.
        Json level = Level(third);
        CellList(level).push_back(Cell(ContentType::Rock1x1V1, {4, 1}));
        Write(third, level.Set(field, value));
        const std::string outside = Text(third);
        Tap("Save");
        EXPECT_TRUE(Reads("Antler Wood is not saved"));
        Load("Antler Wood");
        EXPECT_TRUE(Reads("03_antler_wood.json cannot be read, so it is left as it is"));
        EXPECT_TRUE(At<CellObject>(painted));

        // Neither saving the board nor saving every level writes it over.
        Tap("Save");
        EXPECT_EQ(Text(third), outside);
        EXPECT_TRUE(Reads("Save the board under a new name, or mend the file and load the level to take it in"));
        EXPECT_TRUE(Reads("The board has changes that 03_antler_wood.json lacks"));
        if (field == "BiomeType") Look("level-designer-unreadable");
        Tap("Re-save all");
        EXPECT_EQ(Text(third), outside);
        EXPECT_EQ(OpenLevel(), "Antler Wood");
        EXPECT_TRUE(Reads("The board has changes that 03_antler_wood.json lacks"));
    }
}

TEST_F(JourneyLevelDesigner, ABiomeThatThePageCannotShowStaysInItsFileUntilAnotherIsChosen) {
    Open();
    const std::string third = "03_antler_wood.json";
    Write(third, Level(third).Set("BiomeType", 2));
    const size_t cells = CellsOf(Level(third)).size();
    Load("Antler Wood");
    EXPECT_TRUE(
        Reads("03_antler_wood.json holds the biome 2, which this page cannot show: saving keeps it, unless another "
              "biome is chosen"));
    EXPECT_FALSE(Reads("The biome chosen"));

    // Painted, then saved alone or with every level, it keeps its biome.
    ASSERT_TRUE(Paint(ContentType::Coin, FreeCell()));
    Tap("Save");
    EXPECT_EQ(Level(third)["BiomeType"], Json(2));
    Look("level-designer-biome-unnamed");
    ASSERT_TRUE(Paint(ContentType::Coin, FreeCell()));
    Tap("Re-save all");
    EXPECT_EQ(Level(third)["BiomeType"], Json(2));
    EXPECT_EQ(CellsOf(Level(third)).size(), cells + 2);

    // A biome chosen is a change, which saving writes.
    Load("Antler Wood");
    Tap("Next biome");
    EXPECT_TRUE(Reads("The biome chosen, Emerald, is a change that 03_antler_wood.json lacks: it holds 2"));
    EXPECT_FALSE(Reads("which this page cannot show"));
    Tap("Save");
    EXPECT_EQ(Level(third)["BiomeType"], ToJson(BiomeType::Emerald));
}

TEST_F(JourneyLevelDesigner, CreateTakesTheBiomeChosenOnThePage) {
    Open();
    Tap("Next biome");
    Type("Name", "Goose Green");
    Type("Rows", "12");
    Tap("Create");
    ASSERT_TRUE(fs::exists(PathOf("11_goose_green.json")));
    EXPECT_EQ(Level("11_goose_green.json")["BiomeType"], ToJson(BiomeType::Amethyst));
    EXPECT_EQ(OpenLevel(), "Goose Green");

    // Only the board's own changes stop it.
    ASSERT_TRUE(Paint(ContentType::Coin, FreeCell()));
    Tap("Previous biome");
    Type("Name", "Goose Grey");
    Tap("Create");
    EXPECT_EQ(OpenLevel(), "Goose Green");
    EXPECT_TRUE(Reads("Goose Grey is not created, so that the board's changes stay"));
}

TEST_F(JourneyLevelDesigner, ReSaveAllKeepsEachLevelsBiomeAndNamesTheOneChosen) {
    Open();
    const std::string first = "01_meadowgate.json";
    const Json biome = Level(first)["BiomeType"];
    ASSERT_EQ(biome, ToJson(BiomeType::Emerald));
    const Vec2i painted = FreeCell();
    ASSERT_TRUE(Paint(ContentType::Coin, painted));
    Tap("Next biome");
    Tap("Re-save all");
    EXPECT_EQ(Level(first)["BiomeType"], biome);
    EXPECT_TRUE(std::ranges::any_of(CellsOf(Level(first)),
                                    [&](const Json& cell) { return Keeps(cell, Cell(ContentType::Coin, painted)); }));
    EXPECT_TRUE(
        Reads("Re-save all keeps each level's biome: the biome chosen, Amethyst, is not written to "
              "01_meadowgate.json, which holds Emerald"));
    Look("level-designer-biome-left");
}

/// What the designer made, and what the files are held to.
struct Model {
    /// Every file of the folder, with the text that the designer or a change outside gave it last.
    std::map<std::string, std::string> files;
    /// The catalog's files, with their levels' names.
    std::map<std::string, std::string> names;
    std::string openFile;
    /// The text that the open board was taken from.
    std::string base;
    /// The board as it was taken in, and the file's cells that it does not show.
    Json atOpen;
    std::vector<Json> kept;
};

/// The level as the designer opened it, and the folder at that moment.
struct Opening {
    std::string name;
    Json board;
    std::map<std::string, std::string> folder;
};

class RandomLevelWork : public JourneyLevelDesigner {
public:
    enum class Act {
        Place,
        Remove,
        Save,
        SaveAs,
        Load,
        Create,
        ResaveAll,
        Outside,
        Stray,
        Rename,
        Twin,
        Biome,
        Retake
    };

    /// What a tap on a shown, interactable button does, without a tap's pauses. False when there is none.
    bool TryPress(std::string_view caption) {
        for (const auto& box : FindAll(caption)) {
            const auto button = box->Node().GetInParents<ui::Button>();
            if (!button || !button->AcceptsInput()) continue;
            button->onClick();
            Step();
            return true;
        }
        return false;
    }
    void Press(std::string_view caption) {
        if (!TryPress(caption)) throw std::runtime_error(Format("No {0} to press", caption));
    }
    void Enter(std::string_view field, std::string text) {
        for (const auto& box : FindAll(field)) {
            if (const auto input = box->Node().GetInParents<ui::InputField>()) {
                input->SetText(std::move(text));
                return Step();
            }
        }
        throw std::runtime_error(Format("No field {0}", field));
    }

    void Begin() {
        // Four small levels, so that saving them all is quick.
        Open([](const fs::path& levels) {
            for (const auto& file : fs::directory_iterator(levels)) {
                if (file.path().filename().string() >= "05") fs::remove(file);
            }
        });
        SaveLoadData::Level::Instance()->Loaded.Add(
            [this] { openings.push_back({OpenLevel(), JourneyLevelDesigner::Board(), Folder()}); });
        Load(OpenLevel());
        model = {.files = Folder()};
        for (const auto& [file, text] : model.files) model.names[file] = Parsed(text).value()["Name"].AsString();
        TakeOpening();
    }

    /// The board with the biome shown on the page, which saving writes: a name, or the number of one without.
    static Json Board() {
        const std::string biome = engine::Scenes::Find<LevelCatalogSaver>()->_currentBiome->GetText();
        const auto named = engine::ParseEnum<BiomeType>(biome);
        return JourneyLevelDesigner::Board().Set(
            "BiomeType", named ? ToJson(*named) : Json(engine::ParseNumber<int>(biome).value()));
    }

    static bool Named(const Json& biome) {
        return std::ranges::any_of(engine::EnumMembers<BiomeType>(),
                                   [&](const auto& member) { return ToJson(member.value) == biome; });
    }

    /// Files of the catalog that bear one name, by that name. A file without one is known by the name that it
    /// bore when it was last read.
    std::map<std::string, std::vector<std::string>> Twins(const std::map<std::string, std::string>& folder) const {
        std::map<std::string, std::vector<std::string>> byName;
        for (const auto& [file, level] : model.names) {
            const auto text = Parsed(folder.at(file));
            byName[text ? (*text)["Name"].AsString()
                        : LevelCatalog::Instance().FindFile(Format("{0}/{1}", kLevels, file))->Name]
                .push_back(file);
        }
        std::erase_if(byName, [](const auto& entry) { return entry.second.size() < 2; });
        return byName;
    }

    /// A file of the catalog that holds a level that the board can take.
    std::optional<std::string> AnyLevel() {
        std::vector<std::string> levels;
        for (const auto& [file, name] : model.names) {
            if (Readable(Text(file))) levels.push_back(file);
        }
        if (levels.empty()) return std::nullopt;
        return levels[rng() % levels.size()];
    }

    void TakeOpening() {
        const Opening& last = openings.back();
        model.openFile = fs::path(engine::Scenes::Find<LevelCatalogSaver>()->OpenFile()).filename().string();
        model.base = last.folder.at(model.openFile);
        model.atOpen = last.board;
        model.kept = Unshown(Parsed(model.base).value(), last.board);
        openings.clear();
    }

    std::string NextName() const { return Format("Made {0}", made); }

    /// A change made outside to a level of the catalog, among them cells that the board cannot show.
    std::string ChangedOutside(const std::string& file) {
        auto level = Parsed(Text(file));
        if (!level || rng() % 6 == 0) {
            return rng() % 2 ? "{\"Cells\": ["
                             : Format(R"({{"Name":"{0}","BoardResolution":{{"x":9,"y":10}},"BiomeType":1,"Cells":[]}})",
                                      model.names[file]);
        }
        auto& cells = CellList(*level);
        const int rows = static_cast<int>((*level)["BoardResolution"]["y"].AsInt64());
        const Vec2i cell(static_cast<int>(rng() % 9), static_cast<int>(rng() % rows));
        switch (rng() % 6) {
            case 0:
                if (!cells.empty()) cells.erase(cells.begin() + static_cast<long>(rng() % cells.size()));
                break;
            case 1:
                if (!cells.empty()) cells.push_back(cells[rng() % cells.size()]);
                break;
            case 2: cells.push_back(Cell(ContentType::Rock1x1V1, {cell.x, rows + 1})); break;
            case 3: cells.push_back(Cell(static_cast<ContentType>(90 + rng() % 9), cell)); break;
            case 4:
                cells.push_back(Json::MakeObject({{"ContentType", "rock"}, {"Angle", static_cast<int>(rng() % 4)}}));
                break;
            default: cells.push_back(Cell(kPieces[rng() % kPieces.size()], cell));
        }
        // Fields that the board cannot take, and a biome that the page has no name for.
        switch (rng() % 6) {
            case 0: level->Set("BiomeType", "Topaz"); break;
            case 1: level->Set("BoardResolution", Json::MakeObject({{"x", 9}, {"y", 600}})); break;
            case 2: level->Set("BiomeType", 2); break;
            default: break;
        }
        return level->Dump();
    }

    /// One act of the designer's, or of someone outside; the name that it gives a new level, if any.
    std::optional<std::string> Do(Act act) {
        const Vec2i size = Emberfold::Board::Instance()->Resolution();
        const Vec2i cell(static_cast<int>(rng() % size.x), static_cast<int>(rng() % size.y));
        switch (act) {
            case Act::Place:
                Paint(kPieces[rng() % kPieces.size()], cell, static_cast<Angle>(rng() % 4));
                Step(2);
                return {};
            case Act::Remove:
                Emberfold::Board::Instance()->DestroyObjectInPoint(cell);
                Step(2);
                return {};
            case Act::Save:
                Enter("Name", OpenLevel());
                Press("Save");
                return {};
            case Act::Retake:
                // As a change outside asks: the open level's file taken in again, and the board saved at once.
                loaded = OpenLevel();
                Enter("Name", loaded);
                TryPress("Load");
                Enter("Name", OpenLevel());
                Press("Save");
                return {};
            case Act::SaveAs:
                ++made;
                Enter("Name", NextName());
                Press("Save");
                return NextName();
            case Act::Load: {
                // The level on the board as often as all the others, as after a change outside.
                loaded = std::next(model.names.begin(), static_cast<long>(rng() % model.names.size()))->second;
                if (rng() % 2 && model.names.contains(model.openFile)) loaded = model.names.at(model.openFile);
                Enter("Name", loaded);
                Press("Load");
                return {};
            }
            case Act::Create:
                ++made;
                Enter("Name", NextName());
                Enter("Rows", std::to_string(6 + rng() % 10));
                Press("Create");
                return NextName();
            case Act::ResaveAll: Press("Re-save all"); return {};
            case Act::Outside: {
                // The open level's file as often as all the others.
                const std::string file =
                    rng() % 2 ? model.openFile
                              : std::next(model.names.begin(), static_cast<long>(rng() % model.names.size()))->first;
                Write(file, ChangedOutside(file));
                model.files[file] = Text(file);
                return {};
            }
            case Act::Rename:
            case Act::Twin: {
                // Another level's name, or its whole file, given to a level of the catalog.
                const auto file = AnyLevel(), other = AnyLevel();
                if (!file || *file == *other) return {};
                Json level = *Parsed(Text(*other));
                if (act == Act::Rename) level = Parsed(Text(*file))->Set("Name", level["Name"]);
                Write(*file, level);
                model.files[*file] = Text(*file);
                model.names[*file] = level["Name"].AsString();
                return {};
            }
            case Act::Biome: Press(rng() % 2 ? "Next biome" : "Previous biome"); return {};
            case Act::Stray: {
                // Where a new level's file would go if it were numbered after the catalog's levels.
                const std::string file = Format("{0:00}_made_{1}.json", model.names.size() + 1 + rng() % 2, made + 1);
                if (!model.files.contains(file)) Write(file, Format(R"({{"Name":"Stray {0}"}})", made));
                model.files[file] = Text(file);
                return {};
            }
        }
        return {};
    }

    /// The rule, after every act: every file holds what it held or a version made on top of it, the board's changes
    /// are in a file or named on screen, and so is whatever a file holds that the board does not show.
    void Check(Act act, const std::optional<std::string>& madeName, const Json& before, const std::string& trace) {
        const Model held = model;
        const auto folder = Folder();
        // The board's own changes, which a biome chosen is not.
        const bool ownChanges = Json(before).Set("BiomeType", held.atOpen["BiomeType"]) != held.atOpen;
        bool made = false;
        for (const auto& [file, text] : held.files) ASSERT_TRUE(folder.contains(file)) << file << " is gone" << trace;
        for (const auto& [file, text] : folder) {
            if (held.files.contains(file)) continue;
            ASSERT_TRUE(madeName) << file << " appeared" << trace;
            const auto level = Parsed(text);
            ASSERT_TRUE(level && (*level)["Name"].AsString() == *madeName) << text << trace;
            EXPECT_TRUE(act == Act::Create ? CellsOf(*level).empty() : SameCells(CellsOf(*level), CellsOf(before)))
                << text << trace;
            EXPECT_EQ((*level)["BiomeType"], before["BiomeType"]) << "Not the biome on the page: " << text << trace;
            model.files[file] = text;
            model.names[file] = *madeName;
            made = true;
        }
        if (act == Act::Create && !ownChanges) EXPECT_TRUE(made) << *madeName << " was not created" << trace;
        for (const auto& [file, text] : folder) {
            if (!held.files.contains(file) || text == held.files.at(file)) continue;
            const auto old = Parsed(held.files.at(file)), now = Parsed(text);
            ASSERT_TRUE(old && now) << file << " was written over:\n" << held.files.at(file) << trace;
            const bool resaved = SameHeading(*now, *old) && SameCells(CellsOf(*now), CellsOf(*old));
            // Saving every level keeps each one's biome, the open one's too.
            const Json written =
                act == Act::ResaveAll ? Json(before).Set("BiomeType", held.atOpen["BiomeType"]) : before;
            const bool onTop = file == held.openFile && held.files.at(file) == held.base &&
                               SameHeading(*now, written) &&
                               SameCells(CellsOf(*now), Joined(CellsOf(before), held.kept));
            EXPECT_TRUE(resaved || onTop) << file << " lost what it held:\n"
                                          << held.files.at(file) << "\nnow\n"
                                          << text << trace;
            model.files[file] = text;
        }

        const bool opened = !openings.empty();
        std::set<std::string> openedNames;
        for (const Opening& opening : openings) openedNames.insert(opening.name);
        if (opened) {
            TakeOpening();
            // Whatever the designer wrote there afterwards, in this act, is what the board stands for now.
            model.base = folder.at(model.openFile);
        }
        const Json board = Board();
        // Painting carries the board's changes on; loading the open level again drops them, as the designer asks.
        const bool painting = act == Act::Place || act == Act::Remove || act == Act::Biome;
        const bool reverted = (act == Act::Load || act == Act::Retake) && loaded == before["Name"].AsString() && opened;
        const bool biomeChosen = before["BiomeType"] != held.atOpen["BiomeType"];
        // A biome chosen goes to a new level, and saving every level leaves it out, saying so.
        const bool biomeMayGo = act == Act::Create || act == Act::ResaveAll;
        if ((before["Cells"] != held.atOpen["Cells"] || (biomeChosen && !biomeMayGo)) && !painting && !reverted) {
            const bool kept = board == before || std::ranges::any_of(folder, [&](const auto& file) {
                                  const auto level = Parsed(file.second);
                                  return level && (biomeMayGo || (*level)["BiomeType"] == before["BiomeType"]) &&
                                         (SameCells(CellsOf(*level), Joined(CellsOf(before), held.kept)) ||
                                          SameCells(CellsOf(*level), CellsOf(before)));
                              });
            EXPECT_TRUE(kept) << "The board's changes are in no file" << trace;
        }
        if (act == Act::ResaveAll && opened && biomeChosen) {
            EXPECT_TRUE(Reads(Format("the biome chosen, {0}, is not written to {1}",
                                     FromJson<BiomeType>(before["BiomeType"]), held.openFile)))
                << trace;
        }
        // A level opens with the biome that its file holds, named on the page or not.
        if (opened) EXPECT_EQ(board["BiomeType"], model.atOpen["BiomeType"]) << "The page shows another biome" << trace;
        if (!Named(board["BiomeType"])) {
            EXPECT_TRUE(Reads(Format("{0} holds the biome {1}, which this page cannot show", model.openFile,
                                     board["BiomeType"].Dump())))
                << trace;
        }
        const auto file = Parsed(folder.at(model.openFile));
        const bool changed = board["Cells"] != model.atOpen["Cells"];
        if (changed && (!file || !SameCells(CellsOf(*file), Joined(CellsOf(board), model.kept))))
            EXPECT_TRUE(Reads(Format("The board has changes that {0} lacks", model.openFile))) << trace;
        if (board["BiomeType"] != model.atOpen["BiomeType"] && (!file || (*file)["BiomeType"] != board["BiomeType"])) {
            EXPECT_TRUE(Reads(Format("The biome chosen, {0}, is a change that {1} lacks",
                                     FromJson<BiomeType>(board["BiomeType"]), model.openFile)))
                << trace;
        }
        // Files that bear one name are named once the designer has read them, and saving all goes on past them.
        const auto twins = Twins(folder);
        if (act == Act::ResaveAll && opened) {
            for (const auto& [name, files] : twins) {
                for (const std::string& twin : files) {
                    EXPECT_TRUE(Reads(twin)) << trace;
                    // The board's changes go to the file that it was read from before the store is wiped.
                    if (twin != held.openFile)
                        EXPECT_EQ(folder.at(twin), held.files.at(twin)) << twin << " was written" << trace;
                }
                EXPECT_TRUE(Reads(Format("bear one name, {0}", name))) << trace;
            }
            for (const auto& [levelFile, name] : model.names) {
                const auto level = Parsed(folder.at(levelFile));
                if (level && Readable(folder.at(levelFile)) && !twins.contains((*level)["Name"].AsString()))
                    EXPECT_TRUE(openedNames.contains((*level)["Name"].AsString()))
                        << levelFile << " was not saved again" << trace;
            }
        }
        if (!model.kept.empty())
            EXPECT_TRUE(Reads(Format("{0} keeps {1} cells", model.openFile, model.kept.size()))) << trace;
        if (act == Act::ResaveAll && opened) {
            for (const auto& [name, text] : model.names) {
                const bool twin = std::ranges::any_of(twins, [&](const auto& entry) {
                    return std::ranges::find(entry.second, name) != entry.second.end();
                });
                if (!Readable(folder.at(name)) && !twin) EXPECT_TRUE(Reads(name + " cannot be read")) << trace;
            }
        }
    }

    static constexpr std::array kPieces = {ContentType::House, ContentType::Rock1x1V1, ContentType::Rock2x1V1,
                                           ContentType::Tree1x2V1, ContentType::Coin};
    std::mt19937 rng;
    Model model;
    std::vector<Opening> openings;
    /// The name that the last Load asked for.
    std::string loaded;
    int made = 0;
};

TEST_F(RandomLevelWork, NoActOfTheDesignerOrFromOutsideLosesWork) {
    constexpr int kSequences = 16, kActs = 30;
    constexpr std::array kWeights = {4, 2, 2, 1, 3, 1, 1, 3, 1, 1, 1, 1, 1};
    for (unsigned seed = 1; seed <= kSequences; ++seed) {
        rng.seed(seed);
        made = 0;
        Begin();
        std::string trace = Format("\nseed {0}:", seed);
        for (int index = 0; index < kActs && !HasFailure(); ++index) {
            int pick = static_cast<int>(rng() % std::reduce(kWeights.begin(), kWeights.end()));
            int act = 0;
            while (pick >= kWeights[act]) pick -= kWeights[act++];
            const Json before = Board();
            const auto madeName = Do(static_cast<Act>(act));
            trace += Format(" {0}", act);
            Check(static_cast<Act>(act), madeName, before, trace);
        }
        if (HasFailure()) return;
    }
}

} // namespace
