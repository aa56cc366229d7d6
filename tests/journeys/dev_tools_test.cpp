#include "devtools/debug_menu/gui_surface.h"
#include "devtools/developer_window/developer_window.h"
#include "devtools/forms/form.h"
#include "devtools/level_designer/tsv_container.h"
#include "devtools/quest_editor/canvas/quests_display.h"
#include "devtools/quest_editor/dialogues/dialogs_display.h"
#include "devtools/quest_editor/popup/requirement_display.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/lookup.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/game.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"
#include "region_view/fog/fog_of_war_border.h"
#include "region_view/markers/markers_manager.h"
#include "startup/launch.h"
#include "state/account/login_manager.h"
#include "state/building/pocket_manager.h"
#include "state/market/resources_market_manager.h"
#include "state/prices/building_upgrade_price_func.h"
#include "state/quests/model/requirements.h"
#include "state/region/region_manager.h"
#include "support/emberfold_test.h"
#include "support/shown_widgets.h"
#include "windows/framework/windows_manager.h"
#include "windows/upgrade/building_upgrade_window.h"

namespace {

namespace fs = std::filesystem;
namespace Assets = engine::Assets;
namespace InputFeed = engine::InputFeed;
namespace Scenes = engine::Scenes;
namespace Tools = Core::Quests::Tools;
using DebugMenu::GuiSurface;
using engine::MouseButton;
using engine::Rect;
using testing::HasSubstr, testing::Not;

constexpr std::string_view kQuests = "quests/quests.json", kDialogues = "quests/dialogues.json";

/// Whether everything in `before` is still there. Saving may spell out defaults that a file had left out.
bool Keeps(const Json& after, const Json& before) {
    if (before.IsArray()) return after.IsArray() && std::ranges::equal(after.Items(), before.Items(), Keeps);
    if (!before.IsObject()) return after == before;
    return std::ranges::all_of(before.Fields(),
                               [&](const auto& field) { return Keeps(after[field.first], field.second); });
}

class JourneyDevTools : public EmberfoldTest {
public:
    // ---- The debug menu

    void OpenMenu() {
        debugMenu = true;
        StartTown();
        Tap("Debug");
    }

    static const std::vector<GuiSurface::Control>& Controls() { return Scenes::Find<GuiSurface>()->Controls(); }
    static bool MenuReads(std::string_view text) {
        return std::ranges::any_of(Controls(),
                                   [&](const auto& control) { return control.text.find(text) != std::string::npos; });
    }

    /// Scrolls to the control with the wheel, and touches it.
    void Press(std::string_view text) {
        const Vec2 middle = engine::Screen::Size() / 2.f;
        for (int turns = 0; turns < 60; ++turns) {
            const auto* control = engine::FindBy(Controls(), &GuiSurface::Control::text, text);
            if (control && control->visible) return TapAt(control->rect.Center());
            InputFeed::MouseMove(middle);
            if (control) InputFeed::Wheel(control->rect.Center().y > middle.y ? 1 : -1);
            Step(3);
        }
        throw std::runtime_error(Format("The debug menu has no {0}", text));
    }

    void Visit(const std::string& page, const std::function<void()>& act) {
        Press(page);
        act();
        Screenshot("debug-" + engine::Replace(engine::ToLower(page), " ", "-"));
        Press("Back");
    }

    UnitPtr<Building> Townhall() const {
        const int player = Service<LoginManager>()->Login().Current().UserId;
        return Service<RegionManager>()->Buildings().Find(
            [=](const Building& building) { return building.schemeId == 1 && building.ownerId == player; });
    }

    void RaiseTownhall() {
        for (const auto& [id, amount] :
             Service<BuildingUpgradePriceFunc>()->CalculateUpgradePrice(Townhall()->Current())) {
            if (!CurrencyTypeExtentions::IsCurrency(id))
                Await(Service<ResourcesMarketManager>()->InstantPurchase(id, amount));
        }
        Service<WindowsManager>()->Spawn<BuildingUpgradeWindow>()->Init(Townhall());
        Press("Building info");
        Press("Level up x10");
        WaitUntil("the second step is refused", [] { return !MenuReads("Processing"); });
        EXPECT_EQ(Townhall()->Current().level, 2);
        Press("Back");
    }

    /// The bot builds only on common land, beside a building of the player's.
    void BuildUpToCommonLand() {
        constexpr int kSawmill = 101, kRow = 5;
        const auto region = Service<RegionManager>();
        const Building townhall = Townhall()->Current();
        for (int x = 3; x >= 1; --x) {
            ASSERT_TRUE(Await(region->ClearBuildPoint(townhall.GetChunkPosition(), {x, kRow}))) << x;
            wallClock.Shift(4 * 3600);
            Run(1);
        }
        Await(region->Build(kSawmill, townhall.chunkId, 2, kRow, 0));
    }

    // ---- The editors, which work on a copy of the assets

    void Open(std::optional<std::string> toolScene) {
        const fs::path assets = folder.Path() / "assets";
        if (!exists(assets)) fs::copy(Assets::Folder(), assets, fs::copy_options::recursive);
        StopServer();
        RestartEngine();
        Assets::SetFolder(assets);
        StartServer();
        if (toolScene) engine::Screen::Resize(devtools::form::kWindowSize);
        ::Launch({.dataFolder = folder.Path() / "phone", .serverUrl = server->Url(), .toolScene = toolScene});
        Step(3);
    }

    void OpenQuestEditor() {
        Open("quest-editor");
        WaitFor("Quest 1");
    }

    void Choose(const std::string& dropdown, const std::string& item) {
        Tap(dropdown + "/Expand");
        Tap(dropdown + "/Items/" + item);
    }

    /// The quest editor's dialogue editor, with that dialogue on show.
    Ref<Tools::DialogsDisplay> OpenDialogue(const std::string& name) {
        OpenQuestEditor();
        Tap("Dialogues");
        Choose("Chosen dialogue", name);
        return Scenes::Find<Tools::DialogsDisplay>();
    }

    /// The pills at the foot of the quest editor, its notice and its status line, lie over nothing that the board
    /// shows of a quest.
    void ExpectThePillsCoverNoQuest() {
        Step(2);
        const auto window = FindAll("BoardWindow");
        const Rect board = window.empty() ? Rect{Vec2(0), engine::Screen::Size()} : window.front()->ScreenRect();
        std::vector<Rect> pills;
        for (const auto& text : ShownTexts()) {
            const std::string& line = text->GetText();
            if (line.find("saved to file") != line.npos || line.find("Error saving file") != line.npos ||
                text->Node().IsWithin(*Scenes::Find<Tools::QuestsDisplay>()->_notice))
                pills.push_back(ui::BoxOf(*text->Node().Parent()).ScreenRect());
        }
        ASSERT_FALSE(pills.empty());
        for (const auto& quest : Scenes::FindAll<Tools::QuestDisplay>()) {
            const Rect shown = ui::BoxOf(quest).ScreenRect().Intersection(board);
            if (shown.IsEmpty()) continue;
            for (const Rect& pill : pills)
                EXPECT_TRUE(shown.Intersection(pill).IsEmpty()) << quest->Node().Name() << " lies under a pill";
        }
    }

    static QuestTemplate StoredQuest(int id) { return Assets::Load<Core::Quests::Quests>(kQuests).GetTemplate(id); }
    static Core::Quests::Dialog StoredDialogue(int id) { return DialogsData().Get(id); }

    std::vector<fs::path> DeviceFiles(std::string_view prefix) const {
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(folder.Path() / "phone")) {
            if (file.path().filename().string().starts_with(prefix)) files.push_back(file);
        }
        return files;
    }

    void Point(Vec2i cell) {
        InputFeed::MouseMove(ScreenPointOf(cell));
        Step(2);
    }
    void Click(Vec2i cell, MouseButton button = MouseButton::Left) {
        Point(cell);
        for (const bool down : {true, false}) {
            InputFeed::MouseButtonChange(button, down);
            Step(2);
        }
    }
    void Wheel(float notches) {
        InputFeed::Wheel(notches);
        Step(2);
    }
};

TEST_F(JourneyDevTools, WithoutTheFlagThereIsNoMenu) {
    Launch();
    WaitFor("ui_play_as_guest");
    EXPECT_FALSE(Scenes::Find<GuiSurface>(engine::Search::IncludeInactive));
}

TEST_F(JourneyDevTools, ThePagesInspectTheGame) {
    OpenMenu();
    Screenshot("debug-pages");
    EXPECT_FALSE(MenuReads("Back"));

    Visit("User", [&] {
        Press("Copy info");
        const std::string token = *Service<LoginManager>()->Token().Current().Token;
        EXPECT_THAT(engine::Device::Clipboard(), testing::AllOf(HasSubstr("ExpiringTime"), Not(HasSubstr(token))));
        EXPECT_FALSE(MenuReads(token));
    });
    Visit("Markers", [&] { Press("Disable"); });
    EXPECT_TRUE(Global<MarkersManager::Switch>().forceDisable);
    Visit("FPS", [&] { Press("Force 25 FPS"); });
    EXPECT_EQ(engine::Application::TargetFrameRate(), 25);
    Visit("Logs", [&] {
        for (int line = 0; line < 250; ++line) Log<JourneyDevTools>::Info(Format("Line {0}", line));
        Step();
        EXPECT_TRUE(MenuReads("1/21 (201)"));
        Press("");
        InputFeed::Text("Line 24");
        Step(3);
        EXPECT_TRUE(MenuReads("1/1 (10)"));
        Press(">");
        EXPECT_TRUE(MenuReads("1/1 (10)"));
        Press("Line 24");
        InputFeed::Text("!");
        Step(3);
        EXPECT_TRUE(MenuReads("0/0 (0)"));
    });
    Visit("Contest Room", [&] { Press("Update"); });
    Visit("Quests", [&] {
        Press("Expand");
        EXPECT_TRUE(MenuReads("\"recId\""));
    });

    Visit("Building info", [&] {
        EXPECT_TRUE(MenuReads("Select building"));
        Service<WindowsManager>()->Spawn<BuildingUpgradeWindow>()->Init(Townhall());
        Press("Copy full info");
        EXPECT_EQ(Json::Parse(engine::Device::Clipboard())["buildingId"], Json(Townhall()->Current().buildingId));
    });
    Service<WindowsManager>()->Destroy<BuildingUpgradeWindow>();

    // Hiding keeps the page, and Exit forgets it.
    Press("Graphics");
    Press("Set active floor");
    ASSERT_FALSE(Scenes::FindAll<FogOfWarBorderRenderers>().empty());
    Press("Set active inner fog");
    EXPECT_TRUE(Scenes::FindAll<FogOfWarBorderRenderers>().empty());
    Press("Set active shadows");
    Tap("Debug");
    Screenshot("debug-no-floor");
    Tap("Debug");
    Press("Set active floor");
    Press("Set active inner fog");
    Press("Exit");
    Tap("Debug");

    Visit("Windows", [&] { Press("Spawn Region Catalog Window"); });
    EXPECT_TRUE(Shows("RegionCatalogWindow"));
    Visit("Test ads", [&] { Press("Show Empty"); });
    WaitFor("standin_ad_title");
}

TEST_F(JourneyDevTools, AReplacedDeviceIdHoldsAfterAReload) {
    OpenMenu();
    const int first = Service<LoginManager>()->Login().Current().UserId;
    Visit("User", [&] {
        TapAt(std::next(engine::FindBy(Controls(), &GuiSurface::Control::text, "Id:"))->rect.Center());
        InputFeed::Text("another phone");
        Step(2);
        Press("Replace");
    });
    Press("ReloadGame");
    WaitFor("ui_play_as_guest");
    SignInAsGuest();
    EXPECT_NE(Service<LoginManager>()->Login().Current().UserId, first);
    EXPECT_EQ(FindAll("Debug").size(), 1u);
}

TEST_F(JourneyDevTools, CheatsPayBuildAndDrawTheMap) {
    OpenMenu();
    const auto& wallet = Service<LoginManager>()->Wallet();
    const auto& buildings = Service<RegionManager>()->Buildings().Collection();
    const auto& pocket = Service<PocketManager>()->Catalog().Collection();

    Visit("Cheats", [&] {
        Press("Set all to 100");
        for (int times = 0; times < 4; ++times) Press("+");
        Press("Add 1000000 gold");
        Press("Add 1000000 diamond");
        WaitUntil("the money arrives", [&] { return wallet.Current().gold == 1'000'100; });
        Press("Test Notices x1 8 (total: 8)");
        WaitUntil("the notices arrive", [] { return MenuReads("Total notices become: 8"); });
        Press("GetServerImage");
        WaitUntil("the map is saved", [&] { return !DeviceFiles("map_").empty(); });
    });

    Visit("Buildings", [&] { Press("Create Random Building"); });
    WaitUntil("it is minted", [&] { return pocket.size() == 1; });
    const auto placeAll = [&] {
        Press("Place all pocket");
        WaitUntil("the bot is done", [] { return !MenuReads("Processing"); });
    };
    Visit("Bot", placeAll);
    EXPECT_EQ(pocket.size(), 1u) << "nothing fits yet";
    RaiseTownhall();
    BuildUpToCommonLand();
    const size_t before = buildings.size();
    Visit("Bot", placeAll);
    EXPECT_EQ(buildings.size(), before + 1);
    EXPECT_TRUE(pocket.empty());

    Press("Cheats");
    Press("Fake remove building");
    EXPECT_EQ(buildings.size(), before);
    Press("Start reward scene");
    Press("Exit");
    WaitUntil("the stage is shown", [] { return SceneLoader::Current().Current() == SceneType::Competitions; });
    Run(3);
    Screenshot("debug-reward-scene");
}

TEST_F(JourneyDevTools, EmberfoldSkipsTimeAndLevels) {
    using namespace Emberfold;
    debugMenu = true;
    StartEmberfold();
    Tap("Debug");
    Press("Emberfold");
    for (int times = 0; times < 7; ++times) Press("+");
    Press("Next level");
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 2);
    Press("Timeskip 10000000 secs");
    Screenshot("debug-emberfold");
    Press("Exit");
    const BigInteger before = Gold();
    Tap("TimeskipWindow/emberfold_collect");
    EXPECT_GT(Gold(), before + 1'000'000);

    Emberfold::UI::Window::Spawn<Emberfold::UI::Windows::DeveloperWindow>();
    Tap("Dragon");
    EXPECT_EQ(Digger::MaxDiggerLevel(), 99);
    Look("debug-developer-window");
}

TEST_F(JourneyDevTools, EditedQuestsAndDialoguesArePlayed) {
    OpenQuestEditor();
    Look("quest-editor");

    Tap("Quest 1/Edit");
    Type("Name", "Bumper crop");
    Type("Amount", "many");
    Tap("Quest/Save");
    EXPECT_EQ(log.TakeErrors("Amount must be a whole number"), 1);
    Type("Amount", "77");
    Tap("Resource/Expand");
    Look("quest-editor-popup");
    Tap("Quest/Save");
    EXPECT_EQ(StoredQuest(1).name, "Bumper crop");

    const Vec2 node = FindAll("Quest 2").front()->ScreenRect().Center();
    Drag(node, node + Vec2(0, 40));
    EXPECT_GT(StoredQuest(2).position.y, 50);
    Tap("New daily");
    Tap("Cancel");
    EXPECT_TRUE(StoredQuest(2001).Exists());
    Tap("Undo");
    Tap("Undo");
    EXPECT_FALSE(Shows("Quest 2001"));
    EXPECT_EQ(StoredQuest(2).position.y, 0);
    Tap("Export");
    ASSERT_EQ(DeviceFiles("questsConfig_01.05.2026_12.").size(), 1u);
    EXPECT_EQ(Json::Parse(engine::ReadFile(DeviceFiles("questsConfig_").front())), Assets::Load(kQuests));

    Tap("Dialogues");
    Choose("Chosen dialogue", "First harvest");
    Screenshot("quest-editor-dialogue");
    const auto firstLine = FindAll("SpeechDisplay").front()->Node().GetInChildren<Tools::LocalizedTextDisplay>();
    firstLine->Init("", "Mind the geese.");
    Tap("New dialogue");
    EXPECT_EQ(StoredDialogue(1).Id, 1);
    EXPECT_TRUE(Assets::Load(kDialogues).Items().back()["Name"].IsNull());
    EXPECT_EQ(StoredDialogue(1).Name, std::nullopt);
    Tap("Chosen dialogue/Remove");
    Tap("Save and close");
    EXPECT_NE(StoredDialogue(1).Id, 1);

    Open(std::nullopt);
    SignInAsGuest();
    WaitForRegion();
    EXPECT_TRUE(Reads("77"));
    Tap("HudWindow/Quest");
    WaitUntil("the edited line is spoken", [&] { return Reads("Mind the geese."); });
}

TEST_F(JourneyDevTools, TheQuestHistoryOutlivesTheEditor) {
    const auto canUndo = [] { return Scenes::Find<Tools::QuestsDisplay>()->_previous->Interactable(); };
    const auto canRedo = [] { return Scenes::Find<Tools::QuestsDisplay>()->_next->Interactable(); };
    OpenQuestEditor();
    const std::string shipped = Assets::ReadText(kQuests);
    for (const std::string kind : {"main", "weekly"}) {
        Tap("New " + kind);
        Tap("Cancel");
    }

    // The shipped version and the two edits are there after closing, the newest on show.
    OpenQuestEditor();
    Step();
    EXPECT_TRUE(Shows("Quest 3001"));
    EXPECT_TRUE(canUndo());
    EXPECT_FALSE(canRedo());
    Tap("Undo");
    EXPECT_FALSE(Shows("Quest 3001"));
    EXPECT_TRUE(Shows("Quest 1001"));
    EXPECT_NE(StoredQuest(3001).id, 3001);
    Tap("Undo");
    EXPECT_FALSE(Shows("Quest 1001"));
    EXPECT_FALSE(canUndo());
    Tap("Redo");
    Tap("Redo");
    EXPECT_TRUE(Shows("Quest 3001"));
    EXPECT_EQ(StoredQuest(3001).id, 3001);
    EXPECT_FALSE(canRedo());

    // Opening again after a step back shows the newest version, in the game's file too, and adds no version.
    Tap("Undo");
    EXPECT_NE(StoredQuest(3001).id, 3001);
    OpenQuestEditor();
    Step();
    EXPECT_TRUE(Shows("Quest 3001"));
    EXPECT_FALSE(canRedo());
    EXPECT_EQ(StoredQuest(3001).id, 3001);
    Tap("Undo");
    Tap("Undo");
    EXPECT_FALSE(canUndo());
    Tap("Redo");
    Tap("Redo");

    // A quest file changed outside the editor matches no version, and joins the history as its newest.
    Core::Quests::Quests changed = Assets::Load<Core::Quests::Quests>(kQuests);
    std::erase_if(changed.templates, [](const QuestTemplate& quest) { return quest.id == 1001; });
    engine::WriteFileAtomically(Assets::PathOf(kQuests), ToJson(changed).Dump());
    OpenQuestEditor();
    Step();
    EXPECT_FALSE(Shows("Quest 1001"));
    EXPECT_TRUE(Shows("Quest 3001"));
    Tap("Undo");
    EXPECT_TRUE(Shows("Quest 1001"));
    EXPECT_TRUE(Shows("Quest 3001"));

    // It was written to the history on opening: the step back put the older version in the game's file, and closing
    // without an edit loses nothing, since the next opening shows the change again, in the game's file too.
    EXPECT_EQ(StoredQuest(1001).id, 1001);
    EXPECT_NE(Assets::Load<QuestsData>(QuestsData::kAsset).GetTemplate(1001).id, 1001);
    OpenQuestEditor();
    Step();
    EXPECT_FALSE(Shows("Quest 1001"));
    EXPECT_NE(StoredQuest(1001).id, 1001);

    // The shipped file put back by hand equals the oldest version, yet the editor did not write it: it is a change
    // made outside, opened on and kept, and the version that it replaced is a step back.
    engine::WriteFileAtomically(Assets::PathOf(kQuests), shipped);
    OpenQuestEditor();
    Step();
    EXPECT_FALSE(Shows("Quest 3001"));
    EXPECT_FALSE(canRedo());
    EXPECT_EQ(Assets::ReadText(kQuests), shipped);
    Tap("Undo");
    EXPECT_TRUE(Shows("Quest 3001"));
    Tap("Redo");
    EXPECT_FALSE(Shows("Quest 3001"));

    // A history written before it named the version in the quest file takes any version that matches, as it did.
    Tap("Undo");
    Json history = Assets::Load(QuestsData::kAsset);
    ASSERT_TRUE(history.Contains("_written"));
    history.Erase("_written");
    engine::WriteFileAtomically(Assets::PathOf(QuestsData::kAsset), history.Pretty());
    OpenQuestEditor();
    Step();
    EXPECT_FALSE(Shows("Quest 3001"));
    EXPECT_FALSE(canRedo());
    EXPECT_NE(StoredQuest(3001).id, 3001);
}

TEST_F(JourneyDevTools, SavingUnchangedQuestsAndDialoguesLosesNothing) {
    OpenQuestEditor();
    const Json quests = ToJson(Assets::Load<Core::Quests::Quests>(kQuests)), dialogues = Assets::Load(kDialogues);

    for (const auto& node : Scenes::FindAll<Tools::QuestDisplay>()) {
        node->_edit->onClick();
        Scenes::Find<Tools::QuestEditPopUp>()->_save->onClick();
    }
    const auto editor = Scenes::Find<Tools::DialogsDisplay>(engine::Search::IncludeInactive);
    for (const Json& dialogue : dialogues.Items()) editor->Show(FromJson<int>(dialogue["Id"]));
    editor->Close();
    EXPECT_EQ(Assets::Load(kQuests), quests);
    EXPECT_EQ(Assets::Load(kDialogues), dialogues);
    // Written without any white space, where the shipped files are indented.
    for (const std::string_view file : {kQuests, kDialogues}) {
        EXPECT_EQ(Assets::ReadText(file), Assets::Load(file).Dump()) << file;
    }

    const auto panels = Scenes::Find<Tools::RequirementDisplay>(engine::Search::IncludeInactive);
    for (const auto& kind : engine::EnumMembers<RequirementType>()) {
        EXPECT_EQ(panels->Init(ToJson(Tools::Requirement{kind.value})).Format()["sType"], Json(kind.name));
    }
}

TEST_F(JourneyDevTools, TheRequirementPanelsWriteTheStoredForm) {
    using enum RequirementType;
    OpenQuestEditor();
    auto& panels = *Scenes::Find<Tools::RequirementDisplay>(engine::Search::IncludeInactive);
    const auto written = [&](std::string_view given) { return panels.Init(Json::Parse(given)).Format().Dump(); };

    // Fields in their order, then the kind's name and the copies that some kinds add.
    for (const std::string_view stored :
         {R"({"type":14,"amount":5,"sType":"ClearTerritory"})",
          R"({"type":6,"complete":false,"ordersCount":3,"sType":"RejectOrders","amount":3})",
          R"({"type":10,"earn":true,"currency":"diamond","amount":50,"sType":"EarnCurrency","Currency":2})",
          R"({"questType":2,"type":13,"amount":4,"sType":"CompleteQuestTypes"})"})
        EXPECT_EQ(written(stored), stored);

    const std::pair<std::string_view, std::string_view> filled[] = {
        {R"({"type":12,"amount":0})", R"({"type":12,"amount":1,"sType":"ShowAd"})"},
        {R"({"type":4,"any":true,"amount":2})",
         R"({"type":4,"any":true,"schemeId":0,"amount":2,"sType":"BuildBuilding"})"},
        {R"({"type":9,"amount":5})",
         R"({"type":9,"earn":false,"currency":"gold","amount":5,"sType":"SpendCurrency","Currency":1})"},
    };
    for (const auto& [given, stored] : filled) EXPECT_EQ(written(given), stored) << given;

    Ref<Tools::AmountRequirementDataDisplay> showAd;
    for (const auto& panel : Scenes::FindAll<Tools::AmountRequirementDataDisplay>(engine::Search::IncludeInactive)) {
        if (panel->Type() == ShowAd) showAd = panel;
    }
    panels.Init(Json::Parse(R"({"type":12,"amount":6})"));
    showAd->_amount->SetText("-3");
    EXPECT_EQ(panels.Format()["amount"], Json(1));
    showAd->_amount->SetText("1.5");
    EXPECT_THROW(panels.Format(), engine::FormatError);

    // Another kind starts from nothing, and so does the first one on the way back.
    panels.Init(Json::Parse(R"({"type":14,"amount":5})"));
    panels._type->Select(Tools::DropdownEnumUnit::New(LevelUpBuilding));
    EXPECT_EQ(panels.Format().Dump(), R"({"type":7,"levelUps":0,"sType":"LevelUpBuilding","amount":0})");
    panels._type->Select(Tools::DropdownEnumUnit::New(ClearTerritory));
    EXPECT_EQ(panels.Format().Dump(), R"({"type":14,"amount":0,"sType":"ClearTerritory"})");
    EXPECT_THROW(panels.Init(Json::Parse(R"({"amount":5})")), engine::JsonError);
}

TEST_F(JourneyDevTools, WhatCannotBeShownOrWrittenIsLeftAsItWas) {
    using namespace Core::Quests;
    OpenQuestEditor();
    const auto editor = Scenes::Find<Tools::DialogsDisplay>(engine::Search::IncludeInactive);
    const Dialog plain{.Id = 1}, threeWay{.Id = 2, .Speeches = Speeches({Speech(), Fork{{{}, {}, {}}}, Speech()})};
    editor->_data->Set({plain, threeWay});
    editor->Show(1);
    EXPECT_THROW(editor->Show(2), InvalidOperationError);
    editor->Close();
    EXPECT_EQ(ToJson(StoredDialogue(2)), ToJson(threeWay));

    // A quest file that cannot be written keeps what it had, and the edit is in the history.
    const std::string before = Assets::ReadText(kQuests);
    fs::create_directory(Assets::PathOf(kQuests).string() + ".new");
    Tap("New main");
    Tap("Cancel");
    EXPECT_EQ(log.TakeErrors("Error saving file: "), 1);
    EXPECT_TRUE(Reads("The quest file could not be saved"));
    EXPECT_EQ(Assets::ReadText(kQuests), before);
    fs::remove(Assets::PathOf(kQuests).string() + ".new");
    Tap("Undo");
    Tap("Redo");
    EXPECT_EQ(StoredQuest(1001).id, 1001);
    EXPECT_FALSE(Reads("could not be saved"));

    // A new quest has no name, description or targets yet.
    const Json stored = Assets::Load(kQuests);
    const Json fresh =
        *std::ranges::find_if(stored["templates"].Items(), [](const Json& quest) { return quest["id"] == Json(1001); });
    for (const std::string_view key : {"name", "description", "target"}) EXPECT_TRUE(fresh[key].IsNull()) << key;
}

TEST_F(JourneyDevTools, AQuestFileChangedWhileTheEditorIsOpenBecomesTheNewestVersion) {
    OpenQuestEditor();
    const auto changeByHand = [] {
        Core::Quests::Quests changed = Assets::Load<Core::Quests::Quests>(kQuests);
        std::erase_if(changed.templates, [](const QuestTemplate& quest) { return quest.id == 207; });
        engine::WriteFileAtomically(Assets::PathOf(kQuests), ToJson(changed).Pretty());
        return ToJson(changed);
    };

    // An edit after the change: both are kept, the change on show.
    Json changed = changeByHand();
    Tap("New main");
    EXPECT_EQ(ToJson(Assets::Load<Core::Quests::Quests>(kQuests)), changed);
    EXPECT_FALSE(Shows("Quest 207"));
    EXPECT_FALSE(Shows("Quest 1001"));
    EXPECT_TRUE(Reads("changed outside the editor"));
    Look("quest-editor-changed-outside");
    Tap("Undo");
    EXPECT_TRUE(Shows("Quest 1001"));
    EXPECT_EQ(StoredQuest(1001).id, 1001);
    EXPECT_FALSE(Reads("changed outside the editor"));

    // A step after the change: the change is on show instead, and the version that was left is a step back.
    changed = changeByHand();
    Tap("Undo");
    EXPECT_EQ(ToJson(Assets::Load<Core::Quests::Quests>(kQuests)), changed);
    EXPECT_FALSE(Shows("Quest 207"));
    EXPECT_TRUE(Shows("Quest 1001"));
    Tap("Undo");
    Tap("Undo");
    EXPECT_TRUE(Shows("Quest 207"));
    EXPECT_TRUE(Shows("Quest 1001"));
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, AHistoryThatCannotBeWrittenLeavesTheNewestEditInTheQuestFile) {
    OpenQuestEditor();
    const std::string blocked = Assets::PathOf(QuestsData::kAsset).string() + ".new";
    fs::create_directory(blocked);
    for (const std::string kind : {"main", "weekly"}) {
        Tap("New " + kind);
        Tap("Cancel");
    }
    Tap("Undo");
    EXPECT_FALSE(Shows("Quest 3001"));
    EXPECT_EQ(StoredQuest(3001).id, 3001);
    EXPECT_TRUE(Reads("The quest history could not be saved"));
    EXPECT_TRUE(Reads("takes only edits made on top of it"));
    EXPECT_FALSE(Reads("in no file"));

    // An edit on the older version can go nowhere, and says so.
    Tap("New daily");
    Tap("Cancel");
    EXPECT_EQ(StoredQuest(3001).id, 3001);
    EXPECT_NE(StoredQuest(2001).id, 2001);
    EXPECT_TRUE(Reads("Version 3 of 3 is in no file"));
    Look("quest-editor-unkept");
    ExpectThePillsCoverNoQuest();
    EXPECT_GT(log.TakeErrors("Error saving file: "), 0);

    // Closing loses the steps that were named, and keeps the newest edit.
    fs::remove(blocked);
    OpenQuestEditor();
    Step();
    EXPECT_TRUE(Shows("Quest 3001"));
    EXPECT_TRUE(Shows("Quest 1001"));
    EXPECT_FALSE(Reads("in no file"));
}

TEST_F(JourneyDevTools, ADamagedHistoryOpensOnTheQuestFileAndIsLeftAsItWas) {
    OpenQuestEditor();
    Tap("New main");
    Tap("Cancel");
    Json history = Assets::Load(QuestsData::kAsset);
    const std::string path = Assets::PathOf(QuestsData::kAsset).string();

    // One damaged version, the whole file cut short, or a folder in its place.
    Json versions = history["_jsons"];
    versions.Items().at(0) = Json("{\"templates\":[");
    const std::string damagedVersion = history.Set("_jsons", versions).Pretty(),
                      truncated = damagedVersion.substr(0, damagedVersion.size() / 2);
    for (const std::string& damaged : {damagedVersion, truncated, std::string()}) {
        if (damaged.empty()) {
            fs::remove(path);
            fs::create_directory(path);
        } else {
            engine::WriteFileAtomically(path, damaged);
        }
        OpenQuestEditor();
        Step();
        EXPECT_TRUE(Shows("Quest 1001")) << damaged.size();
        EXPECT_TRUE(Reads("leaves it as it is")) << damaged.size();
        if (damaged == truncated) {
            Look("quest-editor-damaged");
            ExpectThePillsCoverNoQuest();
        }

        // Edits go to the quest file, and the damaged file stays as it was.
        Tap("New weekly");
        Tap("Cancel");
        EXPECT_EQ(StoredQuest(3001).id, 3001);
        if (damaged.empty()) {
            EXPECT_TRUE(fs::is_directory(path));
        } else {
            EXPECT_EQ(engine::ReadFile(path), damaged);
        }
        Tap("Undo");
        EXPECT_EQ(StoredQuest(3001).id, 3001) << "a step back leaves the newest edit in the quest file";
        Core::Quests::Quests back = Assets::Load<Core::Quests::Quests>(kQuests);
        std::erase_if(back.templates, [](const QuestTemplate& quest) { return quest.id == 3001; });
        engine::WriteFileAtomically(Assets::PathOf(kQuests), ToJson(back).Dump());
    }
    EXPECT_EQ(log.TakeErrors("The quest history"), 0);
}

TEST_F(JourneyDevTools, AShortHistoryKeepsWhatItSavedBesideAHandEdit) {
    OpenQuestEditor();
    const std::string history = Assets::PathOf(QuestsData::kAsset).string();
    engine::WriteFileAtomically(history,
                                Json::MakeObject({{"_historyLimit", 1}, {"_jsons", Json::MakeArray()}}).Dump());
    OpenQuestEditor();
    Tap("New main");
    Tap("Cancel");

    // A hand edit while the history is blocked is held back, and an edit on top of it goes to the quest file.
    fs::create_directory(history + ".new");
    Core::Quests::Quests changed = Assets::Load<Core::Quests::Quests>(kQuests);
    std::erase_if(changed.templates, [](const QuestTemplate& quest) { return quest.id == 207; });
    engine::WriteFileAtomically(Assets::PathOf(kQuests), ToJson(changed).Dump());
    OpenQuestEditor();
    Tap("New weekly");
    Tap("Cancel");
    EXPECT_EQ(StoredQuest(3001).id, 3001);
    EXPECT_NE(StoredQuest(207).id, 207);
    EXPECT_GT(log.TakeErrors("Error saving file: "), 0);

    // Once the history takes it, the notice goes, and the next opening drops nothing that was saved.
    fs::remove(history + ".new");
    Tap("New daily");
    Tap("Cancel");
    Step();
    EXPECT_FALSE(Scenes::Find<Tools::QuestsDisplay>()->_notice->IsActiveSelf());
    OpenQuestEditor();
    Step();
    for (const std::string quest : {"Quest 1001", "Quest 2001", "Quest 3001"}) EXPECT_TRUE(Shows(quest)) << quest;
    EXPECT_FALSE(Shows("Quest 207"));
    EXPECT_FALSE(Scenes::Find<Tools::QuestsDisplay>()->_notice->IsActiveSelf());
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, KindsEditedByHandStayInTheHistoryUntilItsLimitStepsPastThem) {
    OpenQuestEditor();
    engine::WriteFileAtomically(Assets::PathOf(QuestsData::kAsset),
                                Json::MakeObject({{"_historyLimit", 2}, {"_jsons", Json::MakeArray()}}).Dump());
    OpenQuestEditor();
    Tap("New main");
    Tap("Cancel");
    const auto handKinds = [] {
        const auto history = Assets::Load<QuestsData>(QuestsData::kAsset);
        return std::ranges::count_if(std::views::iota(0, history.Total()),
                                     [&](int index) { return history.Get(index).types.at(1).limit == 6; });
    };

    // The daily kind's limit, changed by hand, is taken in with the file.
    Core::Quests::Quests changed = Assets::Load<Core::Quests::Quests>(kQuests);
    changed.types.at(1).limit = 6;
    engine::WriteFileAtomically(Assets::PathOf(kQuests), ToJson(changed).Pretty());
    Tap("New weekly");
    EXPECT_TRUE(
        Reads("The kinds (types) in the quest file differ from the defaults, and the editor writes the "
              "default kinds: the next edit replaces them there"));
    Look("quest-editor-kinds");
    ExpectThePillsCoverNoQuest();
    EXPECT_EQ(handKinds(), 1);

    // The next edit writes the default kinds, and the history keeps the hand's until two versions are newer.
    Tap("New daily");
    Tap("Cancel");
    EXPECT_EQ(Assets::Load<Core::Quests::Quests>(kQuests).types.at(1).limit, 4);
    EXPECT_EQ(handKinds(), 1);
    EXPECT_TRUE(
        Reads("holds kinds (types) that differ from the defaults, which the editor does not write; the "
              "history keeps it until its limit steps past it"));
    Tap("New monthly");
    Tap("Cancel");
    EXPECT_EQ(handKinds(), 0);
    EXPECT_FALSE(Reads("kinds (types)"));
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, AHistoryOfOneKeepsEveryEditBesideKindsEditedByHand) {
    OpenQuestEditor();
    engine::WriteFileAtomically(Assets::PathOf(QuestsData::kAsset),
                                Json::MakeObject({{"_historyLimit", 1}, {"_jsons", Json::MakeArray()}}).Dump());
    OpenQuestEditor();
    Core::Quests::Quests changed = Assets::Load<Core::Quests::Quests>(kQuests);
    changed.types.at(1).limit = 6;
    engine::WriteFileAtomically(Assets::PathOf(kQuests), ToJson(changed).Pretty());
    Tap("New main");
    EXPECT_TRUE(Reads("has no room for its content beside this edit, which takes its place in the quest file"));
    Tap("Cancel");
    Tap("New weekly");
    Tap("Cancel");
    for (const int id : {1001, 3001}) EXPECT_EQ(StoredQuest(id).id, id);

    // Both edits are there at the next opening, which takes nothing in.
    OpenQuestEditor();
    Step();
    for (const std::string quest : {"Quest 1001", "Quest 3001"}) EXPECT_TRUE(Shows(quest)) << quest;
    EXPECT_FALSE(Scenes::Find<Tools::QuestsDisplay>()->_notice->IsActiveSelf());

    // A limit that keeps no version opens the editor all the same, with one.
    engine::WriteFileAtomically(Assets::PathOf(QuestsData::kAsset),
                                Json::MakeObject({{"_historyLimit", 0}, {"_jsons", Json::MakeArray()}}).Dump());
    OpenQuestEditor();
    EXPECT_TRUE(Reads("The quest history's limit keeps no version, so the editor keeps the newest one"));
    Look("quest-editor-limit");
    Tap("New daily");
    Tap("Cancel");
    EXPECT_EQ(StoredQuest(2001).id, 2001);
    EXPECT_EQ(Assets::Load<QuestsData>(QuestsData::kAsset).Total(), 1);
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, ADialogueFileChangedWhileTheEditorIsOpenIsNotWrittenOver) {
    using namespace Core::Quests;
    const auto editor = OpenDialogue("First harvest");
    const int chosen = *editor->_dialogSelection->Value();
    const auto renameByHand = [](int id, const std::string& name) {
        std::vector<Dialog> dialogs = DialogsData(Assets::ReadText(kDialogues)).Get();
        engine::FindBy(dialogs, &Dialog::Id, id)->Name = name;
        engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(dialogs).Pretty());
    };

    // Closing without an edit keeps the change.
    renameByHand(chosen, "Harvest, by hand");
    const int other = DialogsData(Assets::ReadText(kDialogues)).Get().back().Id;
    renameByHand(other, "Another, by hand");
    editor->_unitDisplay->Hide();
    Tap("Save and close");
    EXPECT_EQ(StoredDialogue(chosen).Name, "Harvest, by hand");
    EXPECT_EQ(StoredDialogue(other).Name, "Another, by hand");

    // An edit of a dialogue that was changed by hand meanwhile is saved beside it, under a new id.
    Tap("Dialogues");
    Choose("Chosen dialogue", "Harvest, by hand");
    renameByHand(chosen, "Harvest, by hand again");
    Type("Dialogue name", "Harvest, in the editor");
    Tap(editor->_unitDisplay->_save);
    EXPECT_EQ(StoredDialogue(chosen).Name, "Harvest, by hand again");
    const std::vector<Dialog> dialogs = DialogsData(Assets::ReadText(kDialogues)).Get();
    EXPECT_TRUE(engine::FindBy(dialogs, &Dialog::Name, std::optional<std::string>("Harvest, in the editor")));
    EXPECT_TRUE(Reads("the editor's version is saved as dialogue"));
    Screenshot("quest-editor-dialogue-moved");

    // A save that takes in the hand's change to the dialogue on show shows it, so that saving again keeps it.
    Choose("Chosen dialogue", "Another, by hand");
    renameByHand(other, "Another, by hand again");
    Tap(editor->_unitDisplay->_save);
    EXPECT_EQ(editor->_unitDisplay->_name->GetText(), "Another, by hand again");
    Tap(editor->_unitDisplay->_save);
    EXPECT_EQ(StoredDialogue(other).Name, "Another, by hand again");
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, ANewDialogueKeepsTheEditsOnShowAndIsTheOneShownAfter) {
    using namespace Core::Quests;
    const auto view = OpenDialogue("First harvest")->_unitDisplay;
    Type("Dialogue name", "First harvest, renamed");

    // Meanwhile a dialogue is added to the file by hand, under the id that the editor would give the new one.
    std::vector<Dialog> dialogs = DialogsData(Assets::ReadText(kDialogues)).Get();
    dialogs.push_back({.Id = 1, .Name = "Added by hand"});
    engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(dialogs).Pretty());
    Tap("New dialogue");
    Screenshot("quest-editor-dialogue-new");
    ASSERT_TRUE(view->Expanded());
    const int made = std::stoi(view->_id->GetText());
    EXPECT_NE(made, 1);
    EXPECT_EQ(view->_name->GetText(), "");

    // The edits go into the dialogue just made.
    Type("Dialogue name", "Made in the editor");
    Tap("Save and close");
    EXPECT_EQ(StoredDialogue(11).Name, "First harvest, renamed");
    EXPECT_EQ(StoredDialogue(1).Name, "Added by hand");
    EXPECT_EQ(StoredDialogue(made).Name, "Made in the editor");
    EXPECT_EQ(log.TakeErrors(""), 0);
}

/// A designer at the dialogue editor's screen, beside a hand that edits its file. Every edit gives a dialogue a name
/// never used before, so the work is the set of names: each must be in the file, or in the name field on show.
class DialogueScreenDesigner {
public:
    using Dialog = Core::Quests::Dialog;

    DialogueScreenDesigner(JourneyDevTools& test, uint64_t seed) : _test(test), _random(seed) {
        _editor = Scenes::Find<Tools::DialogsDisplay>(engine::Search::IncludeInactive);
        _view = _editor->_unitDisplay;
        // Ids with gaps, so that the smallest free one is taken from both sides.
        WriteFile({{.Id = 2, .Name = "2"}, {.Id = 3, .Name = "3"}, {.Id = 5, .Name = "5"}});
        _mustKeep = {"2", "3", "5"};
        _view->Discard();
        _editor->_root->SetActive(false);
        _editor->_dialogSelection->Init(std::nullopt, Tools::DropdownItems());
        _editor->Read();
        _test.Tap("Dialogues");
    }

    void Step(int act) {
        _act = act;
        const int kind = _random.Range(0, 20);
        if (kind < 4) {
            Pick();
        } else if (kind < 8) {
            Rename();
        } else if (kind < 10) {
            if (_view->Expanded()) Do("save", [&] { _test.Tap(_view->_save); });
        } else if (kind < 12) {
            New();
        } else if (kind < 13) {
            if (_view->Expanded()) Do("hide", [&] { _test.Tap(_view->_hide); });
        } else if (kind < 14) {
            Do("close and open", [&] {
                _test.Tap("Save and close");
                _test.Tap("Dialogues");
            });
        } else if (kind < 15) {
            Remove();
        } else if (kind < 17) {
            HandAdd();
        } else if (kind < 19) {
            HandRename();
        } else {
            HandDelete();
        }
        Check();
    }

private:
    void Do(const std::string& what, const std::function<void()>& act) {
        _trace += what + "; ";
        act();
    }

    std::vector<Dialog> FileDialogs() const { return DialogsData(Assets::ReadText(kDialogues)).Get(); }
    static void WriteFile(const std::vector<Dialog>& dialogs) {
        engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(dialogs).Pretty());
    }
    std::string Fresh() { return "n" + engine::ToText(_next++); }
    std::optional<int> Shown() const {
        return _view->Expanded() ? std::optional(std::stoi(_view->_id->GetText())) : std::nullopt;
    }

    void Pick() {
        const Tools::DropdownItems items = _editor->Dialogs();
        if (items.empty()) return;
        const int row = _random.Range(0, static_cast<int>(items.size()));
        const int id = items[row].Id();
        Do(Format("pick {0}", id), [&] {
            _test.Tap(_editor->_dialogSelection->_expand);
            _test.Tap(_editor->_dialogSelection->_units[row]->_select);
        });
        // Unless the hand deleted it meanwhile, it is on show.
        if (const auto file = FileDialogs(); engine::FindBy(file, &Dialog::Id, id))
            ASSERT_EQ(Shown(), id) << "The dialogue picked is not on show: " << Trace();
    }

    void Rename() {
        if (!_view->Expanded()) return;
        _mustKeep.erase(_view->_name->GetText());
        const std::string name = Fresh();
        Do(Format("rename {0} to {1}", *Shown(), name), [&] { _test.Type("Dialogue name", name); });
        _mustKeep.insert(name);
    }

    void New() {
        std::set<int> before;
        for (const Dialog& dialog : FileDialogs()) before.insert(dialog.Id);
        Do("new dialogue", [&] { _test.Tap("New dialogue"); });
        const std::optional<int> shown = Shown();
        ASSERT_TRUE(shown) << "No dialogue is on show after New dialogue: " << Trace();
        const auto file = FileDialogs();
        const Dialog* made = engine::FindBy(file, &Dialog::Id, *shown);
        ASSERT_TRUE(made && !before.contains(*shown) && made->Name.value_or("").empty() &&
                    _view->_name->GetText().empty())
            << "The view shows dialogue " << *shown << ", named \"" << _view->_name->GetText()
            << "\", and not the one just made: " << Trace();
    }

    void Remove() {
        const std::optional<int> chosen = _editor->_dialogSelection->Value();
        if (!chosen) return;
        for (const auto& item : _editor->Dialogs()) {
            if (item.Id() == *chosen) _mustKeep.erase(item.Name());
        }
        if (const auto file = FileDialogs(); const Dialog* inFile = engine::FindBy(file, &Dialog::Id, *chosen))
            _mustKeep.erase(inFile->Name.value_or(""));
        if (Shown() == chosen) _mustKeep.erase(_view->_name->GetText());
        Do(Format("remove {0}", *chosen), [&] { _test.Tap("Chosen dialogue/Remove"); });
    }

    void HandAdd() {
        std::vector<Dialog> dialogs = FileDialogs();
        int id = 1;
        while (engine::FindBy(dialogs, &Dialog::Id, id)) ++id;
        const std::string name = Fresh();
        dialogs.push_back({.Id = id, .Name = name});
        Do(Format("hand adds {0} as {1}", name, id), [&] { WriteFile(dialogs); });
        _mustKeep.insert(name);
    }

    void HandRename() {
        std::vector<Dialog> dialogs = FileDialogs();
        if (dialogs.empty()) return;
        Dialog& renamed = dialogs[_random.Range(0, static_cast<int>(dialogs.size()))];
        _mustKeep.erase(renamed.Name.value_or(""));
        renamed.Name = Fresh();
        _mustKeep.insert(*renamed.Name);
        Do(Format("hand renames {0} to {1}", renamed.Id, *renamed.Name), [&] { WriteFile(dialogs); });
    }

    void HandDelete() {
        std::vector<Dialog> dialogs = FileDialogs();
        if (dialogs.empty()) return;
        const auto gone = dialogs.begin() + _random.Range(0, static_cast<int>(dialogs.size()));
        _mustKeep.erase(gone->Name.value_or(""));
        Do(Format("hand deletes {0}", gone->Id), [&] {
            dialogs.erase(gone);
            WriteFile(dialogs);
        });
    }

    void Check() {
        std::set<std::string> file;
        for (const Dialog& dialog : FileDialogs()) file.insert(dialog.Name.value_or(""));
        for (const std::string& name : _mustKeep) {
            if (name.empty() || file.contains(name)) continue;
            ASSERT_TRUE(_view->Expanded() && _view->_name->GetText() == name)
                << "The name " << name << " is in no file and not on show: " << Trace();
        }
        ASSERT_EQ(_test.log.TakeErrors(""), 0) << Trace();
    }

    std::string Trace() const { return Format("act {0}: {1}", _act, _trace); }

    JourneyDevTools& _test;
    engine::Random _random;
    Ref<Tools::DialogsDisplay> _editor;
    Ref<Tools::DialogDisplay> _view;
    std::set<std::string> _mustKeep;
    int _next = 1, _act = 0;
    std::string _trace;
};

TEST_F(JourneyDevTools, TheDialogueEditorsScreenKeepsEveryEditThroughRandomActsAndChangesOutside) {
    OpenQuestEditor();
    // More seeds by hand: DIALOGUE_SCREEN_SEEDS=100.
    const char* asked = std::getenv("DIALOGUE_SCREEN_SEEDS");
    const int seeds = engine::ParseNumber<int>(asked ? asked : "").value_or(20);
    for (int seed = 1; seed <= seeds; ++seed) {
        DialogueScreenDesigner designer(*this, seed);
        for (int act = 1; act <= 40 && !HasFatalFailure(); ++act) designer.Step(act);
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
    }
}

TEST_F(JourneyDevTools, APaintedLevelIsSavedReloadedAndPlayed) {
    using namespace Emberfold;
    Open(std::nullopt);
    SignInAsGuest();
    Open("level-designer");
    std::vector<Json> shipped;
    for (const auto& file : Assets::List("emberfold/levels")) shipped.push_back(Assets::Load(file));
    Point({4, 5});
    Look("level-designer");
    Run(5);
    Tap("Re-save all");
    for (size_t index = 0; const auto& file : Assets::List("emberfold/levels"))
        EXPECT_TRUE(Keeps(Assets::Load(file), shipped[index++])) << file;

    Type("Name", "Goose Green");
    Type("Rows", "0");
    Tap("Create");
    EXPECT_FALSE(LevelCatalog::Instance().Contains("Goose Green"));
    Type("Rows", "12");
    Tap("Create");
    Click({4, 4});
    Click({6, 4});
    Click({6, 4}, MouseButton::Right);
    Tap("Next family");
    Tap("Next family");
    Click({2, 1});
    Wheel(1);
    Click({6, 8});
    Tap("Levels");
    Wheel(4);
    Click({4, 4});
    Tap("Castle");
    Tap("Previous card level");
    Click({6, 8});
    Look("level-designer-castle");
    Tap("Save");

    Tap("Paint");
    Click({4, 4}, MouseButton::Right);
    EXPECT_FALSE(At({4, 4}));
    Tap("Load");
    EXPECT_TRUE(At({4, 4}));

    // The guest is still signed in: re-saving wiped only the designer's own store.
    Open(std::nullopt);
    EnterEmberfold();
    GoToCastle(static_cast<int>(shipped.size()) + 1);
    EXPECT_EQ(SaveLoadData::Level::Instance()->LevelName(), "Goose Green");
    EXPECT_EQ(At<ILevelable>({4, 4})->GetLevel(), 5);
    EXPECT_EQ(At<MineContainer>({6, 8})->MyData().RequriedCardLevel, 227);
    EXPECT_FALSE(At({6, 4}));
    Look("level-designer-played");
}

TEST_F(JourneyDevTools, TheSocketTestShowsAnswers) {
    Open("socket-test");
    WaitFor("Open");
    Tap("Send");
    WaitUntil("the answer is shown", [&] { return Reads("\"data\""); });
    Tap(Scenes::Find<ui::Slider>());
    for (const std::string_view name : {"TsvContainer.json", "TsvContainer 1.json"}) {
        Tap("New table asset");
        EXPECT_EQ(Assets::Load<Emberfold::TsvContainer>(name)._textAsset, "");
    }
    Look("socket-test");
}

} // namespace
