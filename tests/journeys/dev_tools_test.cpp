/*
 * Drives the developer tools as a person would: the debug menu inside the game, the quest and
 * dialogue editors, the level designer and the socket test. OpenMenu starts a town with the menu
 * on, while Open restarts the engine on a copy of the assets, with a tool's scene or the game
 * itself. Tests tap and type, then compare the screen with the asset files, which several of them
 * change, block or damage between openings. DialogueScreenDesigner does the same at random, beside
 * a model of the dialogue versions that must not be lost.
 */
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

// Both paths are relative to the assets folder. Open points that folder at the test's own copy, so
// what the editors and the tests write does not reach the shipped files.
constexpr std::string_view kQuests = "quests/quests.json", kDialogues = "quests/dialogues.json";

/// Whether everything in `before` is still there. Saving may spell out defaults that a file had left out.
bool Keeps(const Json& after, const Json& before) {
    // Arrays must agree in length and order, while an object may gain fields: {"a":1} is kept by
    // {"a":1,"b":0}, but [1] is not kept by [1,0].
    if (before.IsArray()) return after.IsArray() && std::ranges::equal(after.Items(), before.Items(), Keeps);
    if (!before.IsObject()) return after == before;
    return std::ranges::all_of(before.Fields(),
                               [&](const auto& field) { return Keeps(after[field.first], field.second); });
}

class JourneyDevTools : public EmberfoldTest {
public:
    // ---- The debug menu

    void OpenMenu() {
        // Set before the town starts, because the launch decides whether there is a menu at all.
        // The first test below checks a launch without the flag.
        debugMenu = true;
        StartTown();
        Tap("Debug");
    }

    // Looked up again at each call, so a caller sees the page as it is now. Press uses a pointer
    // into this list only until its next Step.
    static const std::vector<GuiSurface::Control>& Controls() { return Scenes::Find<GuiSurface>()->Controls(); }
    static bool MenuReads(std::string_view text) {
        return std::ranges::any_of(Controls(),
                                   [&](const auto& control) { return control.text.find(text) != std::string::npos; });
    }

    /// Scrolls to the control with the wheel, and touches it.
    void Press(std::string_view text) {
        const Vec2 middle = engine::Screen::Size() / 2.f;
        // Each turn is one notch towards the control and three frames. A control that is not
        // listed yet gets the frames alone, so this also waits for a page to come up. After 60
        // turns it throws, which ends the test without a check by the caller.
        for (int turns = 0; turns < 60; ++turns) {
            // The whole text has to match, unlike in MenuReads, which is content with a part.
            // Buttons whose text holds a number are thus found only while they show that number.
            const auto* control = engine::FindBy(Controls(), &GuiSurface::Control::text, text);
            if (control && control->visible) return TapAt(control->rect.Center());
            InputFeed::MouseMove(middle);
            if (control) InputFeed::Wheel(control->rect.Center().y > middle.y ? 1 : -1);
            Step(3);
        }
        throw std::runtime_error(Format("The debug menu has no {0}", text));
    }

    // Expects the menu to show its list of pages, and goes back there at the end, so `act` has to
    // finish on the page it was given. The picture is taken after `act`; for "Contest Room" it is
    // named debug-contest-room.
    void Visit(const std::string& page, const std::function<void()>& act) {
        Press(page);
        act();
        Screenshot("debug-" + engine::Replace(engine::ToLower(page), " ", "-"));
        Press("Back");
    }

    // The region holds other players' buildings too, so the owner is compared as well as the
    // scheme.
    UnitPtr<Building> Townhall() const {
        const int player = Service<LoginManager>()->Login().Current().UserId;
        return Service<RegionManager>()->Buildings().Find(
            [=](const Building& building) { return building.schemeId == 1 && building.ownerId == player; });
    }

    void RaiseTownhall() {
        for (const auto& [id, amount] :
             Service<BuildingUpgradePriceFunc>()->CalculateUpgradePrice(Townhall()->Current())) {
            // The price mixes goods and currencies, and only the goods are bought here. The money
            // must already be in the wallet, which the calling test sees to with the cheats.
            if (!CurrencyTypeExtentions::IsCurrency(id))
                Await(Service<ResourcesMarketManager>()->InstantPurchase(id, amount));
        }
        // The page "Building info" works on the building whose upgrade window is open, and asks
        // for one to be selected while there is none. That is why the window is spawned before the
        // page is opened.
        Service<WindowsManager>()->Spawn<BuildingUpgradeWindow>()->Init(Townhall());
        Press("Building info");
        // Goods for a single level were bought, so the first of the ten steps succeeds and the
        // second is refused. "Processing" goes from the page at that point, with the townhall at
        // level 2.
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
        // The cells are cleared one at a time, in the order 3, 2, 1, and four hours pass after
        // each one before the next is asked for. A failure names the cell's x and leaves this
        // helper.
        for (int x = 3; x >= 1; --x) {
            ASSERT_TRUE(Await(region->ClearBuildPoint(townhall.GetChunkPosition(), {x, kRow}))) << x;
            wallClock.Shift(4 * 3600);
            Run(1);
        }
        Await(region->Build(kSawmill, townhall.chunkId, 2, kRow, 0));
    }

    // ---- The editors, which work on a copy of the assets

    void Open(std::optional<std::string> toolScene) {
        // The copy is made at the first opening only. A later Open in the same test finds the
        // assets as the editors left them, and the phone's folder with them, which is how a test
        // sees what outlives a restart.
        const fs::path assets = folder.Path() / "assets";
        if (!exists(assets)) fs::copy(Assets::Folder(), assets, fs::copy_options::recursive);
        // The server and the engine stop before the assets folder changes, and the server starts
        // after it. Both then begin with the copy in place, and nothing loaded from the old folder
        // stays in use.
        StopServer();
        RestartEngine();
        Assets::SetFolder(assets);
        StartServer();
        if (toolScene) engine::Screen::Resize(devtools::form::kWindowSize);
        ::Launch({.dataFolder = folder.Path() / "phone", .serverUrl = server->Url(), .toolScene = toolScene});
        Step(3);
    }

    // Also serves as closing and opening again: the restart drops whatever the editor held in
    // memory without saving it, so only what is in the files comes back.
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
        // The frames let a notice that has just changed take its final size before it is measured.
        Step(2);
        const auto window = FindAll("BoardWindow");
        const Rect board = window.empty() ? Rect{Vec2(0), engine::Screen::Size()} : window.front()->ScreenRect();
        std::vector<Rect> pills;
        // The pills are found by what they say, and measured by the box around the text. A change
        // to the wording of the status line has to be made here too.
        for (const auto& text : ShownTexts()) {
            const std::string& line = text->GetText();
            if (line.find("saved to file") != line.npos || line.find("Error saving file") != line.npos ||
                text->Node().IsWithin(*Scenes::Find<Tools::QuestsDisplay>()->_notice))
                pills.push_back(ui::BoxOf(*text->Node().Parent()).ScreenRect());
        }
        // Without this the loops below would pass with nothing to compare.
        ASSERT_FALSE(pills.empty());
        for (const auto& quest : Scenes::FindAll<Tools::QuestDisplay>()) {
            // Only the part of a quest inside the board counts: one that is scrolled out of view
            // has an empty intersection and is skipped.
            const Rect shown = ui::BoxOf(quest).ScreenRect().Intersection(board);
            if (shown.IsEmpty()) continue;
            for (const Rect& pill : pills)
                EXPECT_TRUE(shown.Intersection(pill).IsEmpty()) << quest->Node().Name() << " lies under a pill";
        }
    }

    // Loads the file again at each call. An id that is not there gives a template with another id
    // and no error, so tests state absence as EXPECT_NE(StoredQuest(3001).id, 3001).
    static QuestTemplate StoredQuest(int id) { return Assets::Load<Core::Quests::Quests>(kQuests).GetTemplate(id); }
    static Core::Quests::Dialog StoredDialogue(int id) { return DialogsData().Get(id); }

    // Looks at the names directly in the phone's folder, without going into subfolders. The order
    // is whatever the file system gives, so callers check the count before they take the first.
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
        // The pointer is moved first, because a button change carries no position. Press and
        // release get frames of their own, so that the scene sees both states.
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
    // Inactive objects are searched too, so a menu that was created and merely hidden would fail
    // this.
    EXPECT_FALSE(Scenes::Find<GuiSurface>(engine::Search::IncludeInactive));
}

TEST_F(JourneyDevTools, ThePagesInspectTheGame) {
    OpenMenu();
    Screenshot("debug-pages");
    EXPECT_FALSE(MenuReads("Back"));

    Visit("User", [&] {
        Press("Copy info");
        // The token is compared as it really is in this session: the copied text must hold the
        // rest of the login and leave the token out, and the page must not show it either.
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
        // The search field is the control without a text, so this puts the cursor in it.
        Press("");
        InputFeed::Text("Line 24");
        Step(3);
        EXPECT_TRUE(MenuReads("1/1 (10)"));
        // There is no page after the last one, so the button must leave the view where it is.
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
    // The page took its building from this window but did not open it, so the test has to remove
    // it before it goes on to the next pages.
    Service<WindowsManager>()->Destroy<BuildingUpgradeWindow>();

    // Hiding keeps the page, and Exit forgets it.
    Press("Graphics");
    Press("Set active floor");
    ASSERT_FALSE(Scenes::FindAll<FogOfWarBorderRenderers>().empty());
    Press("Set active inner fog");
    EXPECT_TRUE(Scenes::FindAll<FogOfWarBorderRenderers>().empty());
    Press("Set active shadows");
    // The first tap hides the menu, and the second brings it back on the same page, so the floor
    // and the fog can be switched on again without opening Graphics. After Exit the next Visit
    // starts from the list of pages.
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
        // The field has no text of its own to be found by, so it is reached as the control that
        // follows its label. "Id:" must stay directly before it on the page.
        TapAt(std::next(engine::FindBy(Controls(), &GuiSurface::Control::text, "Id:"))->rect.Center());
        InputFeed::Text("another phone");
        Step(2);
        Press("Replace");
    });
    Press("ReloadGame");
    WaitFor("ui_play_as_guest");
    SignInAsGuest();
    EXPECT_NE(Service<LoginManager>()->Login().Current().UserId, first);
    // Loading the game again must not leave a second menu beside the first.
    EXPECT_EQ(FindAll("Debug").size(), 1u);
}

TEST_F(JourneyDevTools, CheatsPayBuildAndDrawTheMap) {
    OpenMenu();
    // These are references to live state, so each later comparison reads the present value.
    // `before`, further down, is a number copied at one moment.
    const auto& wallet = Service<LoginManager>()->Wallet();
    const auto& buildings = Service<RegionManager>()->Buildings().Collection();
    const auto& pocket = Service<PocketManager>()->Catalog().Collection();

    Visit("Cheats", [&] {
        Press("Set all to 100");
        for (int times = 0; times < 4; ++times) Press("+");
        Press("Add 1000000 gold");
        Press("Add 1000000 diamond");
        // The wallet was set to 100 before the million was added, hence 1,000,100. The answer
        // comes later than the tap, so the sum is waited for.
        WaitUntil("the money arrives", [&] { return wallet.Current().gold == 1'000'100; });
        Press("Test Notices x1 8 (total: 8)");
        WaitUntil("the notices arrive", [] { return MenuReads("Total notices become: 8"); });
        Press("GetServerImage");
        WaitUntil("the map is saved", [&] { return !DeviceFiles("map_").empty(); });
    });

    Visit("Buildings", [&] { Press("Create Random Building"); });
    WaitUntil("it is minted", [&] { return pocket.size() == 1; });
    // Run twice: first when no place suits the building, which must stay in the pocket, and again
    // once there is common land beside one of the player's buildings. "Processing" stands on the
    // page while the bot works.
    const auto placeAll = [&] {
        Press("Place all pocket");
        WaitUntil("the bot is done", [] { return !MenuReads("Processing"); });
    };
    Visit("Bot", placeAll);
    EXPECT_EQ(pocket.size(), 1u) << "nothing fits yet";
    RaiseTownhall();
    BuildUpToCommonLand();
    // Counted after the sawmill is up, so that the one building more is the one that the bot
    // placed.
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
    // Seven presses have to bring the step to 10,000,000, ten to the seventh, because the button
    // below is found by its whole text with that number in it.
    for (int times = 0; times < 7; ++times) Press("+");
    Press("Next level");
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 2);
    Press("Timeskip 10000000 secs");
    Screenshot("debug-emberfold");
    Press("Exit");
    // The skipped time is paid out when its window is collected and not when the button is
    // pressed, so the balance can still be read here.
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
    // A word in a number field must stop the save, log one error and leave the pop-up open. The
    // test goes on in the same pop-up with 77.
    Type("Amount", "many");
    Tap("Quest/Save");
    EXPECT_EQ(log.TakeErrors("Amount must be a whole number"), 1);
    Type("Amount", "77");
    Tap("Resource/Expand");
    Look("quest-editor-popup");
    Tap("Quest/Save");
    EXPECT_EQ(StoredQuest(1).name, "Bumper crop");

    const Vec2 node = FindAll("Quest 2").front()->ScreenRect().Center();
    // The drag is given in screen points and the stored position in the board's units, so the
    // check asks only for more than 50 and not for an exact distance.
    Drag(node, node + Vec2(0, 40));
    EXPECT_GT(StoredQuest(2).position.y, 50);
    Tap("New daily");
    // Cancel closes the pop-up that a new quest opens with. The quest itself was stored when it
    // was made, so 2001 is still there afterwards.
    Tap("Cancel");
    EXPECT_TRUE(StoredQuest(2001).Exists());
    // Two steps back for two edits: the first takes away quest 2001, the second puts quest 2 back
    // where it was before the drag.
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
    // Making a dialogue also saves the line changed above, which is the line that the game speaks
    // at the end. The new one gets the free id 1 and has no name, stored as null.
    Tap("New dialogue");
    EXPECT_EQ(StoredDialogue(1).Id, 1);
    EXPECT_TRUE(Assets::Load(kDialogues).Items().back()["Name"].IsNull());
    EXPECT_EQ(StoredDialogue(1).Name, std::nullopt);
    Tap("Chosen dialogue/Remove");
    Tap("Save and close");
    EXPECT_NE(StoredDialogue(1).Id, 1);

    // Starts the game on the same copy of the assets, so what it shows is what the editors wrote:
    // the amount 77 and the new first line.
    Open(std::nullopt);
    SignInAsGuest();
    WaitForRegion();
    EXPECT_TRUE(Reads("77"));
    Tap("HudWindow/Quest");
    WaitUntil("the edited line is spoken", [&] { return Reads("Mind the geese."); });
}

TEST_F(JourneyDevTools, TheQuestHistoryOutlivesTheEditor) {
    // The display is looked up at each call, because opening the editor again replaces the scene
    // and any display kept from before it.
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
    // A step through the history writes the quest file as well as changing the screen, so the game
    // would now load the version without quest 3001.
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
    // Two steps reach the start again, so there are still three versions: the shipped one and the
    // two edits. Opening has added none.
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
    // The step back has put an older version into the quest file. With its name gone from the
    // history the file can be recognised by its content alone, and the editor must open on the
    // newest version without adding one.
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
    // The quests go through the program's types first, which spells out the defaults that the
    // shipped file leaves out. The dialogues are compared just as they were loaded.
    const Json quests = ToJson(Assets::Load<Core::Quests::Quests>(kQuests)), dialogues = Assets::Load(kDialogues);

    for (const auto& node : Scenes::FindAll<Tools::QuestDisplay>()) {
        // Called directly and not tapped, so quests outside the visible part of the board are
        // opened and saved as well.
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
    // Goes through the whole enum, so a requirement kind added later without a panel, or with
    // another name in its stored form, fails here.
    for (const auto& kind : engine::EnumMembers<RequirementType>()) {
        EXPECT_EQ(panels->Init(ToJson(Tools::Requirement{kind.value})).Format()["sType"], Json(kind.name));
    }
}

TEST_F(JourneyDevTools, TheRequirementPanelsWriteTheStoredForm) {
    using enum RequirementType;
    OpenQuestEditor();
    auto& panels = *Scenes::Find<Tools::RequirementDisplay>(engine::Search::IncludeInactive);
    // One round through the panels: the JSON fills the widgets, and the result is built from the
    // widgets alone. The texts are compared as a whole, so the order of the fields counts.
    const auto written = [&](std::string_view given) { return panels.Init(Json::Parse(given)).Format().Dump(); };

    // Fields in their order, then the kind's name and the copies that some kinds add.
    for (const std::string_view stored :
         {R"({"type":14,"amount":5,"sType":"ClearTerritory"})",
          R"({"type":6,"complete":false,"ordersCount":3,"sType":"RejectOrders","amount":3})",
          R"({"type":10,"earn":true,"currency":"diamond","amount":50,"sType":"EarnCurrency","Currency":2})",
          R"({"questType":2,"type":13,"amount":4,"sType":"CompleteQuestTypes"})"})
        EXPECT_EQ(written(stored), stored);

    // What the given form lacks is filled in on the way out: an amount of 0 for kind 12 rises to
    // 1, kind 4 gains a schemeId of 0, and kind 9 gains gold together with its number, 1.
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
        // Panels of this class serve more than one kind, so the right one has to be picked by its
        // type.
        if (panel->Type() == ShowAd) showAd = panel;
    }
    panels.Init(Json::Parse(R"({"type":12,"amount":6})"));
    // A number that is too low is raised to the least amount allowed, so -3 becomes 1. Text that
    // is no whole number is refused with an exception and not rounded.
    showAd->_amount->SetText("-3");
    EXPECT_EQ(panels.Format()["amount"], Json(1));
    showAd->_amount->SetText("1.5");
    EXPECT_THROW(panels.Format(), engine::FormatError);

    // Another kind starts from nothing, and so does the first one on the way back.
    panels.Init(Json::Parse(R"({"type":14,"amount":5})"));
    // Choosing another kind drops the 5 that was typed for the first. Back at ClearTerritory the
    // amount is 0, so nothing is remembered per kind.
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
    // The list is set directly, since the editor itself offers no way to make a fork with three
    // branches. Such a dialogue cannot be shown, but closing must still write it out whole.
    editor->_data->Set({plain, threeWay});
    editor->Show(1);
    EXPECT_THROW(editor->Show(2), InvalidOperationError);
    editor->Close();
    EXPECT_EQ(ToJson(StoredDialogue(2)), ToJson(threeWay));

    // A quest file that cannot be written keeps what it had, and the edit is in the history.
    const std::string before = Assets::ReadText(kQuests);
    // An atomic write goes through a neighbour with this name. A folder standing there makes the
    // write fail, while the quest file itself can still be read.
    fs::create_directory(Assets::PathOf(kQuests).string() + ".new");
    Tap("New main");
    Tap("Cancel");
    EXPECT_EQ(log.TakeErrors("Error saving file: "), 1);
    EXPECT_TRUE(Reads("The quest file could not be saved"));
    EXPECT_EQ(Assets::ReadText(kQuests), before);
    fs::remove(Assets::PathOf(kQuests).string() + ".new");
    // With the way clear again, stepping back and forward writes the file anew, and quest 1001, so
    // far only in the history, reaches it.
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
    // Plays the part of another program: loads the file as it is at that moment, takes quest 207
    // out and writes it back. It returns the content, so the test can check that the editor left
    // it in place.
    const auto changeByHand = [] {
        Core::Quests::Quests changed = Assets::Load<Core::Quests::Quests>(kQuests);
        std::erase_if(changed.templates, [](const QuestTemplate& quest) { return quest.id == 207; });
        engine::WriteFileAtomically(Assets::PathOf(kQuests), ToJson(changed).Pretty());
        return ToJson(changed);
    };

    // An edit after the change: both are kept, the change on show.
    Json changed = changeByHand();
    // No Cancel follows as in the other tests, because the version on show is the outside change
    // and not the new quest.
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
    // Blocks the history alone. The quest file beside it can still be written, and it is what
    // holds the edits from here on.
    fs::create_directory(blocked);
    for (const std::string kind : {"main", "weekly"}) {
        Tap("New " + kind);
        Tap("Cancel");
    }
    // The quest file is now the only place that holds the newest edit. A step back may therefore
    // change the screen, but must not put the older version into the file.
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
    // How often the editor tries the blocked file is not fixed, so the test asks for at least one
    // error. They are taken out of the log here, as they were expected.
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
    // This version is a text inside a file that is otherwise valid JSON, so the history can be
    // loaded as a whole and fails only when that one version is read.
    versions.Items().at(0) = Json("{\"templates\":[");
    const std::string damagedVersion = history.Set("_jsons", versions).Pretty(),
                      truncated = damagedVersion.substr(0, damagedVersion.size() / 2);
    // The empty text stands for the third case, a folder in the history's place. Both branches on
    // damaged.empty() below depend on it.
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
        // Takes the weekly quest out by hand, so that each round starts from a quest file with
        // 1001 and without 3001, and "New weekly" has the same quest to make.
        Core::Quests::Quests back = Assets::Load<Core::Quests::Quests>(kQuests);
        std::erase_if(back.templates, [](const QuestTemplate& quest) { return quest.id == 3001; });
        engine::WriteFileAtomically(Assets::PathOf(kQuests), ToJson(back).Dump());
    }
    EXPECT_EQ(log.TakeErrors("The quest history"), 0);
}

TEST_F(JourneyDevTools, AShortHistoryKeepsWhatItSavedBesideAHandEdit) {
    OpenQuestEditor();
    const std::string history = Assets::PathOf(QuestsData::kAsset).string();
    // A limit of 1 leaves room for a single version, so a second one pushes the first out. The
    // file is written behind the open editor, which has to be opened again to read it.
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

    // Once the history takes it, the notice says only where the version that the hand's edit replaced went, and the
    // next opening drops nothing that was saved.
    fs::remove(history + ".new");
    Tap("New daily");
    Tap("Cancel");
    Step();
    // The pattern has to match the whole notice, so any further sentence in it would fail here.
    // The file's name varies, and only its shape is given.
    EXPECT_THAT(Scenes::Find<Tools::QuestsDisplay>()->_noticeText->GetText(),
                testing::MatchesRegex("A version that no other version holds went past the history's limit of 1, and "
                                      "is saved to quests/past_limit/quests_[0-9._]+\\.json"));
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
    // Counts the stored versions whose daily kind has the hand's limit of 6. The editor writes 4
    // there, so the number tells whether the change made by hand is still in the history.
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
    // The limit is 2. The daily and the monthly quest have each added a version since the change
    // by hand, so that one is now the third and has dropped out.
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
    // With room for one version the history cannot hold the hand's kinds and this edit together.
    // The edit wins, and the notice has to say so, as the kinds are gone from the quest file too.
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
    // The limit of 0 was not taken at its word: one version is kept, and it is the newest.
    EXPECT_EQ(Assets::Load<QuestsData>(QuestsData::kAsset).Total(), 1);
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, EditsThatAHistoryOfOneCanNoLongerKeepAreSavedToAFileThatTheScreenNames) {
    OpenQuestEditor();
    const std::string shipped = Assets::ReadText(kQuests);
    engine::WriteFileAtomically(Assets::PathOf(QuestsData::kAsset),
                                Json::MakeObject({{"_historyLimit", 1}, {"_jsons", Json::MakeArray()}}).Dump());
    OpenQuestEditor();
    for (const std::string kind : {"main", "weekly"}) {
        Tap("New " + kind);
        Tap("Cancel");
    }

    // The shipped file, put back by hand while the editor is closed, takes the history's one place.
    engine::WriteFileAtomically(Assets::PathOf(kQuests), shipped);
    OpenQuestEditor();
    Step();
    EXPECT_FALSE(Shows("Quest 3001"));
    const std::vector<std::string> saved = Assets::List(Tools::QuestFiles::kPastLimitFolder);
    // One file is enough for both edits, because the weekly quest was made on top of the version
    // that already held the main one.
    ASSERT_EQ(saved.size(), 1u);
    const auto edits = Assets::Load<Core::Quests::Quests>(saved.front());
    for (const int id : {1001, 3001}) EXPECT_EQ(edits.GetTemplate(id).id, id);
    EXPECT_TRUE(
        Reads(Format("A version that no other version holds went past the history's limit of 1, and is saved to {0}",
                     saved.front())));
    Look("quest-editor-past-limit");
    ExpectThePillsCoverNoQuest();
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, ADialogueFileChangedWhileTheEditorIsOpenIsNotWrittenOver) {
    using namespace Core::Quests;
    const auto editor = OpenDialogue("First harvest");
    const int chosen = *editor->_dialogSelection->Value();
    // Reads the file again at each call and changes one name, so what the editor has saved in the
    // meantime stays. The id must exist in the file, since the result of the search is used at
    // once.
    const auto renameByHand = [](int id, const std::string& name) {
        std::vector<Dialog> dialogs = DialogsData(Assets::ReadText(kDialogues)).Get();
        engine::FindBy(dialogs, &Dialog::Id, id)->Name = name;
        engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(dialogs).Pretty());
    };

    // Closing without an edit keeps the change.
    renameByHand(chosen, "Harvest, by hand");
    const int other = DialogsData(Assets::ReadText(kDialogues)).Get().back().Id;
    renameByHand(other, "Another, by hand");
    // Put away first, so that closing happens with no dialogue on show and has no edit to save.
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
    // Nothing was edited since the dialogue was chosen, so this save takes the hand's name into
    // the view. The second save then has that name to write, and not the one shown before.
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
    // 1 is the smallest id free in the shipped file, the one that the editor would have given. It
    // has to notice the newcomer in the file and take another.
    dialogs.push_back({.Id = 1, .Name = "Added by hand"});
    engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(dialogs).Pretty());
    Tap("New dialogue");
    Screenshot("quest-editor-dialogue-new");
    ASSERT_TRUE(view->Expanded());
    // The id is read from the view and not assumed, since it depends on which ids the file holds
    // by now.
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

TEST_F(JourneyDevTools, ANewDialogueSaysThatTheEditsOnShowWereSavedUnderAnotherId) {
    using namespace Core::Quests;
    const auto editor = OpenDialogue("First harvest");
    Type("Dialogue name", "First harvest, renamed");
    std::vector<Dialog> dialogs = DialogsData(Assets::ReadText(kDialogues)).Get();
    engine::FindBy(dialogs, &Dialog::Id, 11)->Name = "First harvest, by hand";
    engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(dialogs).Pretty());
    Tap("New dialogue");
    EXPECT_EQ(StoredDialogue(11).Name, "First harvest, by hand");
    EXPECT_EQ(StoredDialogue(1).Name, "First harvest, renamed");
    EXPECT_THAT(editor->_noticeText->GetText(),
                HasSubstr("Dialogue 11 was changed in the file outside the editor too, so the editor's version is "
                          "saved as dialogue 1"));
    EXPECT_TRUE(editor->_notice->IsActiveSelf());
    // Id 1 went to the edits that had to move aside from dialogue 11, so the new dialogue gets the
    // next free one.
    EXPECT_EQ(editor->_unitDisplay->_id->GetText(), "2");
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, ADialogueFileMendedByHandIsReadAgainAtTheNextOpening) {
    using namespace Core::Quests;
    OpenQuestEditor();
    const std::vector<Dialog> shipped = DialogsData(Assets::ReadText(kDialogues)).Get();
    std::vector<Dialog> twice = shipped;
    // A second dialogue with id 21. Ids have to be unique, so the editor must log this and stay
    // closed, and not show either of the two.
    twice.push_back({.Id = 21, .Name = "A truck is waiting, again"});
    engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(twice).Pretty());
    OpenQuestEditor();
    const auto editor = Scenes::Find<Tools::DialogsDisplay>(engine::Search::IncludeInactive);
    Tap("Dialogues");
    EXPECT_EQ(log.TakeErrors("Two dialogues have the id 21"), 1);
    EXPECT_FALSE(editor->_root->IsActiveSelf());

    // Mended, the file opens at the next tap.
    engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(shipped).Pretty());
    // The editor was not opened again since the refusal, so this tap itself has to read the mended
    // file.
    Tap("Dialogues");
    ASSERT_TRUE(editor->_root->IsActiveSelf());
    Choose("Chosen dialogue", "A truck is waiting");
    EXPECT_EQ(editor->_unitDisplay->_id->GetText(), "21");

    // A dialogue on show when the editor closed is shown as the file holds it now, and saving it keeps the hand's
    // change.
    Tap("Save and close");
    std::vector<Dialog> renamed = DialogsData(Assets::ReadText(kDialogues)).Get();
    engine::FindBy(renamed, &Dialog::Id, 21)->Name = "A truck is waiting, by hand";
    engine::WriteFileAtomically(Assets::PathOf(kDialogues), ToJson(renamed).Pretty());
    Tap("Dialogues");
    EXPECT_EQ(editor->_unitDisplay->_name->GetText(), "A truck is waiting, by hand");
    // Saves without an edit: the name on show came from the file at this opening, so the hand's
    // change is written back unaltered.
    Tap(editor->_unitDisplay->_save);
    EXPECT_EQ(StoredDialogue(21).Name, "A truck is waiting, by hand");
    EXPECT_EQ(log.TakeErrors(""), 0);
}

TEST_F(JourneyDevTools, ASaveThatTakesInARowTheEditorCannotShowSaysSoAndWhatTheDesignerDidGoesOn) {
    // A line with a key that no line has reads as a fork without branches, for which the editor has no row.
    const auto mistypeByHand = [] {
        Json dialogs = Assets::Load(kDialogues);
        Json& rows = *dialogs.Items().front().FindIgnoringCase("Speeches")->FindIgnoringCase("_data");
        rows.Items().front().Set("Mood", "cross");
        engine::WriteFileAtomically(Assets::PathOf(kDialogues), dialogs.Pretty());
        return rows;
    };
    std::optional<std::string> shipped;
    // Each of these acts saves the dialogue on show on its way and so takes in the row mistyped by
    // hand. What the designer asked for must still happen, and the row must stay in the file.
    for (const std::string_view act : {"Save", "Timber!", "New dialogue", "Save and close"}) {
        SCOPED_TRACE(act);
        // From the second round on, the file is put back first, since the round before left the
        // mistyped row in it. In the first round there is no text to put back yet.
        if (shipped) engine::WriteFileAtomically(Assets::PathOf(kDialogues), *shipped);
        const auto editor = OpenDialogue("First harvest");
        shipped = Assets::ReadText(kDialogues);
        const auto view = editor->_unitDisplay;
        const Json mistyped = mistypeByHand();
        if (act == "Save") {
            Tap(view->_save);
            EXPECT_FALSE(view->Expanded());
            EXPECT_THAT(
                editor->_noticeText->GetText(),
                HasSubstr("Dialogue 11, as the file keeps it now, cannot be shown (Cannot display fork size of 0)"));
            Screenshot("quest-editor-dialogue-unshown");
        } else if (act == "Timber!") {
            Choose("Chosen dialogue", "Timber!");
            EXPECT_EQ(view->_id->GetText(), "31");
        } else if (act == "New dialogue") {
            Tap("New dialogue");
            EXPECT_EQ(view->_name->GetText(), "");
            EXPECT_EQ(StoredDialogue(std::stoi(view->_id->GetText())).Name, std::nullopt);
        } else {
            Tap("Save and close");
            EXPECT_TRUE(Shows("Dialogues") && !editor->_root->IsActiveSelf());
        }
        // Compared with the rows as the hand wrote them, the extra key included. Nothing may be
        // logged as an error, because the notice on the screen is the message.
        EXPECT_EQ(Assets::Load(kDialogues).Items().front()["Speeches"]["_data"], mistyped);
        EXPECT_EQ(log.TakeErrors(""), 0);
    }
}

/// A designer at the dialogue editor's screen, beside a hand that edits its file, damages it, removes it and writes it
/// again. Every edit makes a version of a dialogue that nobody made before (a new name or line, or its lines in a new
/// order), so the work is the set of versions: each must be in the file, on show, or in the editor's list under a
/// notice that says that its edits are in no file. While the file is damaged or gone, it counts as what it last held,
/// which is what the hand writes again.
class DialogueScreenDesigner {
public:
    using Dialog = Core::Quests::Dialog;
    using Speech = Core::Quests::Speech;

    // Needs the quest editor open, and replaces the dialogue file with three small dialogues. All
    // choices come from `seed`, so the same seed plays the same acts again.
    DialogueScreenDesigner(JourneyDevTools& test, uint64_t seed) : _test(test), _random(seed) {
        _editor = Scenes::Find<Tools::DialogsDisplay>(engine::Search::IncludeInactive);
        _view = _editor->_unitDisplay;
        // Ids with gaps, so that the smallest free one is taken from both sides.
        _lastGood = {Made(2, "2", {"2a", "2b"}), Made(3, "3", {"3a"}), Made(5, "5", {})};
        WriteFile(_lastGood);
        for (const Dialog& dialog : _lastGood) Keep(Of(dialog));
        Reopen();
    }

    void Step(int act) {
        using Act = void (DialogueScreenDesigner::*)();
        static constexpr std::pair<int, Act> kActs[] = {
            {4, &DialogueScreenDesigner::Pick},           {3, &DialogueScreenDesigner::Rename},
            {2, &DialogueScreenDesigner::Save},           {2, &DialogueScreenDesigner::New},
            {1, &DialogueScreenDesigner::Hide},           {1, &DialogueScreenDesigner::CloseAndOpen},
            {1, &DialogueScreenDesigner::Remove},         {2, &DialogueScreenDesigner::AddLine},
            {2, &DialogueScreenDesigner::ChangeLine},     {1, &DialogueScreenDesigner::MoveLine},
            {1, &DialogueScreenDesigner::RemoveLine},     {2, &DialogueScreenDesigner::HandAdd},
            {2, &DialogueScreenDesigner::HandRename},     {1, &DialogueScreenDesigner::HandDelete},
            {2, &DialogueScreenDesigner::HandEditLines},  {1, &DialogueScreenDesigner::HandDamage},
            {1, &DialogueScreenDesigner::HandRemoveFile}, {2, &DialogueScreenDesigner::HandWriteAgain},
            {4, &DialogueScreenDesigner::HandMistypeRow}, {1, &DialogueScreenDesigner::Restart},
        };
        _act = act;
        // Remembered before the act, because an act may mend the file, and Check must still accept
        // a complaint that the editor logged about it meanwhile.
        _brokenBefore = Broken();
        int total = 0;
        for (const auto& [weight, action] : kActs) total += weight;
        // A weighted choice: the weights add up to 36, and the roll is from 0 to 35. A roll of 5
        // passes Pick (5 - 4 = 1) and stops at Rename (1 - 3 < 0). Changing a weight or the order
        // changes what every seed plays.
        int roll = _random.Range(0, total);
        for (const auto& [weight, action] : kActs) {
            if ((roll -= weight) >= 0) continue;
            // A tap that finds nothing throws. Caught here, it is reported with the list of acts
            // that led to it, without which a random run would be hard to follow.
            try {
                (this->*action)();
            } catch (const std::exception& failure) {
                FAIL() << failure.what() << "\n" << Trace();
            }
            break;
        }
        if (!_test.HasFatalFailure()) Check();
    }

private:
    /// A dialogue's name and the texts of its lines.
    struct Version {
        // The id is left out on purpose: the editor may save an edit under another id, and it
        // still counts as kept.
        std::string name;
        std::vector<std::string> lines;
        auto operator<=>(const Version&) const = default;
    };

    static Dialog Made(int id, std::string name, const std::vector<std::string>& lines) {
        std::vector<Core::Quests::ISpeech> speeches;
        for (const std::string& line : lines) speeches.emplace_back(Speech{.Replic = {"", line}});
        return {.Id = id, .Name = std::move(name), .Speeches = Core::Quests::Speeches(speeches)};
    }
    /// The texts of the lines, and any row that is not a line as its JSON.
    static std::vector<std::string> LinesOf(const Dialog& dialog) {
        // The rows of the JSON and the entries of the collection stand in the same order, so one
        // index serves both. Giving an odd row as its JSON makes its version differ from that of
        // the plain line.
        std::vector<std::string> lines;
        const Json stored = ToJson(dialog.Speeches);
        const auto& rows = stored["_data"].Items();
        for (size_t at = 0; at < rows.size(); ++at) {
            const auto* line = std::get_if<Speech>(&dialog.Speeches.Collection()[at]);
            lines.push_back(line ? line->Replic.FallbackText : rows[at].Dump());
        }
        return lines;
    }
    /// Every row is a line. One with a key too many is read as a fork without branches, which the editor cannot show.
    static bool Showable(const Dialog& dialog) {
        return std::ranges::all_of(dialog.Speeches.Collection(),
                                   [](const auto& row) { return std::holds_alternative<Speech>(row); });
    }
    static Dialog WithLines(Dialog dialog, const std::vector<std::string>& lines) {
        // The lines are built anew from their texts, so nothing else that a line held is carried
        // over.
        dialog.Speeches = Made(0, "", lines).Speeches;
        return dialog;
    }
    // A dialogue without a name counts as one with an empty name, so one just made, with no lines,
    // equals Version().
    static Version Of(const Dialog& dialog) { return {dialog.Name.value_or(""), LinesOf(dialog)}; }
    static std::set<Version> VersionsOf(const std::vector<Dialog>& dialogs) {
        std::set<Version> versions;
        for (const Dialog& dialog : dialogs) versions.insert(Of(dialog));
        return versions;
    }
    static std::string Describe(const Version& version) {
        return Format("\"{0}\" [{1}]", version.name, engine::Join(version.lines, ", "));
    }

    void Do(const std::string& what, const std::function<void()>& act) {
        // Written down before the act runs, so that an act that fails is the last one in the
        // trace.
        _trace += what + "; ";
        act();
    }

    void Keep(const Version& version) {
        _mustKeep.insert(version);
        _made.insert(version);
    }

    // ---- The file

    /// None while it is damaged or gone.
    std::optional<std::vector<Dialog>> FileDialogs() const {
        // A missing file and damaged JSON are states that the model knows, and both give none. Any
        // other exception goes on up to Step and fails the test.
        try {
            return DialogsData(Assets::ReadText(kDialogues)).Get();
        } catch (const engine::FileError&) {
            return std::nullopt;
        } catch (const engine::JsonError&) {
            return std::nullopt;
        }
    }
    void WriteFile(const std::vector<Dialog>& dialogs) {
        const Json json = ToJson(dialogs);
        // Indented or compact by a coin's toss, so the editor meets the same content in both
        // layouts. Check takes the content as read and not the bytes.
        engine::WriteFileAtomically(Assets::PathOf(kDialogues), _random.Range(0, 2) ? json.Pretty() : json.Dump());
    }
    bool Broken() const { return _damaged || _removed; }
    /// The editor's own list, where its edits stay while they are in no file.
    const std::vector<Dialog>& EditorsList() const { return _editor->_data->Get(); }
    // No two calls of one designer give the same text, which is what makes nearly every edit a
    // version not seen before.
    std::string Fresh() { return "n" + engine::ToText(_next++); }

    // ---- The screen

    std::optional<int> Shown() const {
        return _view->Expanded() ? std::optional(std::stoi(_view->_id->GetText())) : std::nullopt;
    }
    std::optional<Version> ShownVersion() const {
        // Built from the widgets, so edits that have not been saved yet are part of it. Nothing is
        // returned while no dialogue is on show.
        return _view->Expanded() ? std::optional(Of(_view->Format())) : std::nullopt;
    }
    /// The rows of the dialogue on show, in order.
    std::vector<Ref<Tools::SpeechDisplay>> Rows() const {
        std::vector<Ref<Tools::SpeechDisplay>> rows;
        // Children that are no speech rows, or are switched off, are passed over, so that a
        // position here is the position of a line on the screen.
        for (const auto& child : _view->_speeches->_root->Children()) {
            if (const auto row = child->Get<Tools::SpeechDisplay>(); row && child->IsActiveSelf()) rows.push_back(row);
        }
        return rows;
    }

    /// The editor as it opens, without starting the scene again.
    void Reopen() {
        // Discarded first, so that a dialogue left on show by the designer of the seed before is
        // not saved into the file just written. Then the selection is emptied, and the file is
        // read.
        _view->Discard();
        _editor->_root->SetActive(false);
        _editor->_dialogSelection->Init(std::nullopt, Tools::DropdownItems());
        _editor->Read();
        OpenDialogues();
    }

    void OpenDialogues() {
        // A file that cannot be read must be announced before the first tap. The assertion leaves
        // only this helper; Step sees the failure and skips its check.
        if (Broken()) {
            ASSERT_THAT(_editor->_noticeText->GetText(), HasSubstr("The dialogue file"))
                << "The editor opened on a file that it could not read, and said nothing: " << Trace();
        }
        _test.Tap("Dialogues");
    }

    void Pick() {
        const Tools::DropdownItems items = _editor->Dialogs();
        if (items.empty()) return;
        const int row = _random.Range(0, static_cast<int>(items.size()));
        // The id is noted before the tap. Choosing saves what was on show and may take in the
        // hand's changes, so the list is searched for this id again afterwards.
        const int id = items[row].Id();
        Do(Format("pick {0}", id), [&] {
            _test.Tap(_editor->_dialogSelection->_expand);
            _test.Tap(_editor->_dialogSelection->_units[row]->_select);
        });
        // Unless the hand deleted it meanwhile, it is on show, or it cannot be.
        const Dialog* picked = engine::FindBy(EditorsList(), &Dialog::Id, id);
        if (!picked) return;
        if (Showable(*picked)) {
            ASSERT_EQ(Shown(), id) << "The dialogue picked is not on show: " << Trace();
        } else {
            ASSERT_EQ(Shown(), std::nullopt) << Trace();
            ASSERT_EQ(_test.log.TakeErrors("Cannot display fork size of 0"), 1) << Trace();
        }
    }

    void Save() {
        if (_view->Expanded()) Do("save", [&] { _test.Tap(_view->_save); });
    }
    void Hide() {
        if (_view->Expanded()) Do("hide", [&] { _test.Tap(_view->_hide); });
    }
    void CloseAndOpen() {
        Do("close and open", [&] {
            _test.Tap("Save and close");
            _test.Tap("Dialogues");
        });
    }

    /// An edit of the dialogue on show, after which the view must show `edit` done to what it showed.
    void EditShown(const std::string& what, const std::function<void()>& act,
                   const std::function<void(Version&)>& edit) {
        // A dialogue must be on show, which every caller checks first. The expected version is
        // worked out before the act: with lines [2a, 2b] on show, adding n1 must give [2a, 2b,
        // n1], under the same name.
        const Version was = *ShownVersion();
        Version version = was;
        edit(version);
        // Lines moved back where they were make no new version.
        if (_made.contains(version)) return;
        // The edit takes the place of this version, so it need not be found any more. The new one
        // is added only after the view has been seen to show it.
        _mustKeep.erase(was);
        Do(Format("{0} in {1}", what, *Shown()), act);
        const std::optional<Version> shown = ShownVersion();
        ASSERT_TRUE(shown == version) << "The view shows " << (shown ? Describe(*shown) : "nothing") << " where "
                                      << Describe(version) << ": " << Trace();
        Keep(version);
    }

    void Rename() {
        if (!_view->Expanded()) return;
        const std::string name = Fresh();
        EditShown(
            "rename to " + name, [&] { _test.Type("Dialogue name", name); },
            [&](Version& version) { version.name = name; });
    }

    void AddLine() {
        if (!_view->Expanded()) return;
        const std::string line = Fresh();
        EditShown(
            "add line " + line,
            [&] {
                // The tap adds an empty row at the end. Rows() is asked again after it, so that
                // the text goes into the new row and not into the one that was last before.
                _test.Tap(_view->_speeches->_addSpeech);
                _test.Type(Rows().back()->_replic->_fallbackText, line);
            },
            [&](Version& version) { version.lines.push_back(line); });
    }

    void ChangeLine() {
        if (!_view->Expanded() || Rows().empty()) return;
        const int at = _random.Range(0, static_cast<int>(Rows().size()));
        const std::string line = Fresh();
        EditShown(
            Format("line {0} says {1}", at + 1, line), [&] { _test.Type(Rows()[at]->_replic->_fallbackText, line); },
            [&](Version& version) { version.lines[at] = line; });
    }

    /// There are no handles to drag: the line goes, and comes back last.
    void MoveLine() {
        if (!_view->Expanded() || Rows().size() < 2) return;
        // The upper bound is exclusive and one less than the count, so the last line is not
        // picked: moving it to the end would change nothing. With two lines the choice is always
        // the first.
        const int at = _random.Range(0, static_cast<int>(Rows().size()) - 1);
        const std::string line = Rows()[at]->_replic->_fallbackText->GetText();
        EditShown(
            Format("move line {0} to the end", at + 1),
            [&] {
                _test.Tap(Rows()[at]->_destroySelf);
                _test.Tap(_view->_speeches->_addSpeech);
                _test.Type(Rows().back()->_replic->_fallbackText, line);
            },
            [&](Version& version) {
                version.lines.erase(version.lines.begin() + at);
                version.lines.push_back(line);
            });
    }

    void RemoveLine() {
        if (!_view->Expanded() || Rows().empty()) return;
        const int at = _random.Range(0, static_cast<int>(Rows().size()));
        EditShown(
            Format("remove line {0}", at + 1), [&] { _test.Tap(Rows()[at]->_destroySelf); },
            [&](Version& version) { version.lines.erase(version.lines.begin() + at); });
    }

    void New() {
        // Ids that both the editor and the file hold: one that either side deleted is free again, and may be taken.
        std::set<int> before;
        const auto file = FileDialogs();
        for (const Dialog& dialog : EditorsList()) {
            // While the file cannot be read there is nothing to compare with, and every id in the
            // editor's list counts as taken.
            if (!file || engine::FindBy(*file, &Dialog::Id, dialog.Id)) before.insert(dialog.Id);
        }
        Do("new dialogue", [&] { _test.Tap("New dialogue"); });
        const std::optional<int> shown = Shown();
        ASSERT_TRUE(shown) << "No dialogue is on show after New dialogue: " << Trace();
        // The new dialogue is looked for in the file, or in the editor's list while the file is
        // broken. It must have an id that was free, no name and no lines, in the file as on the
        // screen.
        const auto after = FileDialogs().value_or(EditorsList());
        const Dialog* made = engine::FindBy(after, &Dialog::Id, *shown);
        ASSERT_TRUE(made && !before.contains(*shown) && made->Name.value_or("").empty() &&
                    _view->_name->GetText().empty() && Rows().empty())
            << "The view shows dialogue " << *shown << ", named \"" << _view->_name->GetText()
            << "\", and not the one just made: " << Trace();
    }

    /// Only what the designer has seen goes: a version that the hand made meanwhile is not theirs to delete.
    void Remove() {
        const std::optional<int> chosen = _editor->_dialogSelection->Value();
        if (!chosen) return;
        // Two versions may go at once: the one in the editor's list, and the one on show with
        // edits that were not saved. Both were before the designer's eyes.
        if (const Dialog* listed = engine::FindBy(EditorsList(), &Dialog::Id, *chosen)) _mustKeep.erase(Of(*listed));
        if (Shown() == chosen) _mustKeep.erase(*ShownVersion());
        Do(Format("remove {0}", *chosen), [&] { _test.Tap("Chosen dialogue/Remove"); });
    }

    /// Closes the editor and starts it again, as a designer who quits and comes back would.
    void Restart() {
        Do("close and start again", [&] { _test.Tap("Save and close"); });
        const std::set<Version> file = VersionsOf(FileDialogs().value_or(_lastGood));
        // The screen is closed by now, so being on show does not count here: each version must be
        // in the file, or in the editor's list under the notice.
        CheckKept(false);
        if (_test.HasFatalFailure()) return;
        // What the notice said is in no file goes with the editor.
        std::erase_if(_mustKeep, [&](const Version& version) { return !file.contains(version); });
        _test.OpenQuestEditor();
        // The engine was restarted, so the display and the view from before belong to a scene that
        // is gone, and both have to be found again.
        _editor = Scenes::Find<Tools::DialogsDisplay>(engine::Search::IncludeInactive);
        _view = _editor->_unitDisplay;
        OpenDialogues();
    }

    // ---- The hand

    /// Where a dialogue of the file is, as often the one on show as any other.
    int Chosen(const std::vector<Dialog>& dialogs) {
        // The list must not be empty, as there would be no position to return. If nothing is on
        // show, or the file does not hold it, the choice is even among all.
        const auto shown = std::ranges::find(dialogs, Shown(), &Dialog::Id);
        if (shown != dialogs.end() && _random.Range(0, 2)) return static_cast<int>(shown - dialogs.begin());
        return _random.Range(0, static_cast<int>(dialogs.size()));
    }

    void HandAdd() {
        auto dialogs = FileDialogs();
        if (!dialogs) return;
        // The smallest free id, which is what the editor gives too, so the hand and the designer
        // often claim the same one.
        int id = 1;
        while (engine::FindBy(*dialogs, &Dialog::Id, id)) ++id;
        const Dialog made = Made(id, Fresh(), {Fresh()});
        dialogs->push_back(made);
        Do(Format("hand adds {0} as {1}", Describe(Of(made)), id), [&] { WriteFile(*dialogs); });
        Keep(Of(made));
    }

    /// Gives the hand's version of a dialogue of the file in place of the one there.
    void HandChange(const std::string& what, const std::function<bool(Dialog&)>& change) {
        auto dialogs = FileDialogs();
        if (!dialogs || dialogs->empty()) return;
        Dialog& changed = (*dialogs)[Chosen(*dialogs)];
        const Version was = Of(changed);
        // A change that cannot be made, or that leads back to a version made before, is dropped
        // before anything is written. The sets hold each version once and could not tell the two
        // apart.
        if (!change(changed) || _made.contains(Of(changed))) return;
        _mustKeep.erase(was);
        Keep(Of(changed));
        Do(Format("hand {0} in {1}, now {2}", what, changed.Id, Describe(Of(changed))), [&] { WriteFile(*dialogs); });
    }

    void HandRename() {
        HandChange("renames", [&](Dialog& dialog) {
            dialog.Name = Fresh();
            return true;
        });
    }

    void HandEditLines() {
        HandChange("edits the lines", [&](Dialog& dialog) {
            // A row that is no line appears among the texts as its JSON, and WithLines would turn
            // that into the words of a line. Such a dialogue is left alone.
            if (!Showable(dialog)) return false;
            std::vector<std::string> lines = LinesOf(dialog);
            const int count = static_cast<int>(lines.size());
            // One of four changes: a line put in anywhere, the end included, a line reworded, the
            // first line moved last ([a, b, c] becomes [b, c, a]), or a line taken out. With too
            // few lines for the change, nothing is written.
            switch (_random.Range(0, 4)) {
                case 0: lines.insert(lines.begin() + _random.Range(0, count + 1), Fresh()); break;
                case 1:
                    if (count == 0) return false;
                    lines[_random.Range(0, count)] = Fresh();
                    break;
                case 2:
                    if (count < 2) return false;
                    std::ranges::rotate(lines, lines.begin() + 1);
                    break;
                default:
                    if (count == 0) return false;
                    lines.erase(lines.begin() + _random.Range(0, count));
            }
            dialog = WithLines(dialog, lines);
            return true;
        });
    }

    /// A line with a key that no line has: the file reads, and the editor cannot show the dialogue.
    void HandMistypeRow() {
        const auto dialogs = FileDialogs();
        if (!dialogs || dialogs->empty()) return;
        const int at = Chosen(*dialogs);
        const Dialog& chosen = (*dialogs)[at];
        // Needs a first line to mistype, and one mistyped row in a dialogue is enough.
        if (chosen.Speeches.Collection().empty() || !Showable(chosen)) return;
        Json json = ToJson(*dialogs);
        json.Items()[at].FindIgnoringCase("Speeches")->FindIgnoringCase("_data")->Items().front().Set("Mood", "cross");
        // Read back through the same types that the editor uses, because the row no longer counts
        // as a line and its version holds the JSON that comes out of them.
        const Version mistyped = Of(DialogsData(json.Dump()).Get().at(at));
        if (_made.contains(mistyped)) return;
        Do(Format("hand gives a line of {0} a mood", chosen.Id),
           [&] { engine::WriteFileAtomically(Assets::PathOf(kDialogues), json.Pretty()); });
        _mustKeep.erase(Of(chosen));
        Keep(mistyped);
    }

    void HandDelete() {
        auto dialogs = FileDialogs();
        if (!dialogs || dialogs->empty()) return;
        // The position stays valid until the erase inside the act, so the version and the id are
        // read through it before that.
        const auto gone = dialogs->begin() + Chosen(*dialogs);
        _mustKeep.erase(Of(*gone));
        Do(Format("hand deletes {0}", gone->Id), [&] {
            dialogs->erase(gone);
            WriteFile(*dialogs);
        });
    }

    /// A save that stopped half way, text that is no JSON at all, or a row whose value has the wrong type.
    void HandDamage() {
        const auto dialogs = FileDialogs();
        if (!dialogs) return;
        const std::string text = Assets::ReadText(kDialogues);
        Json json = ToJson(*dialogs);
        std::string damaged, what;
        // Of five rolls, two spoil the whole file and three a single row. An empty list has no row
        // to spoil, so the roll is then between the first two.
        switch (dialogs->empty() ? _random.Range(0, 2) : _random.Range(0, 5)) {
            case 0:
                damaged = text.substr(0, text.size() / 2);
                what = "half writes the file";
                break;
            case 1:
                damaged = "Dialogues: to follow";
                what = "writes a file that is no JSON";
                break;
            default: {
                const int at = Chosen(*dialogs);
                Json& row = json.Items()[at];
                Json& lines = *row.FindIgnoringCase("Speeches")->FindIgnoringCase("_data");
                if (!lines.Items().empty() && Showable((*dialogs)[at]) && _random.Range(0, 2)) {
                    lines.Items().front().Set("PersonId", Json::MakeArray({Json(1)}));
                    what = "gives a line's person as a list";
                } else if (_random.Range(0, 2)) {
                    row.Set("Id", "seven");
                    what = "gives an id as a word";
                } else {
                    row = Json("a dialogue");
                    what = "writes a dialogue as a word";
                }
                damaged = json.Pretty();
            }
        }
        Do("hand " + what, [&] { engine::WriteFileAtomically(Assets::PathOf(kDialogues), damaged); });
        // The model counts on damage that cannot be read. If the reader ever came to accept one of
        // these forms, this line would fail, and not a later check that blames the editor.
        ASSERT_FALSE(FileDialogs()) << "The model's damage can be read: " << Trace();
        _damaged = damaged;
    }

    void HandRemoveFile() {
        if (Broken()) return;
        Do("hand removes the file", [&] { fs::remove(Assets::PathOf(kDialogues)); });
        _removed = true;
    }

    /// Puts back what the file last held.
    void HandWriteAgain() {
        if (!Broken()) return;
        // _lastGood was taken at the check before the file broke, so no edit of the designer from
        // the broken time is in it. Those must still be in the editor and come through the acts
        // that follow.
        Do("hand writes the file again", [&] { WriteFile(_lastGood); });
        _damaged.reset();
        _removed = false;
    }

    // ---- What must hold

    /// `onShow`: what the view shows counts as kept.
    void CheckKept(bool onShow) {
        const std::set<Version> file = VersionsOf(FileDialogs().value_or(_lastGood)),
                                editors = VersionsOf(EditorsList());
        // Compared below as an optional: while it is empty it equals no version, so nothing passes
        // as on show.
        const std::optional<Version> shown = onShow ? ShownVersion() : std::nullopt;
        const bool said =
            _editor->_notice->IsActiveSelf() && _editor->_noticeText->GetText().find("in no file") != std::string::npos;
        for (const Version& version : _mustKeep) {
            // An empty new dialogue has nothing to lose, so it is not asked for. Any other version
            // must be in the file or on show, or else be in the editor's list with the notice
            // saying that it is in no file.
            if (version == Version() || file.contains(version) || shown == version) continue;
            ASSERT_TRUE(said && editors.contains(version))
                << "The dialogue " << Describe(version) << " is in no file" << (onShow ? " and not on show" : "")
                << (editors.contains(version) ? ", and no notice says so" : "") << ": " << Trace();
        }
    }

    void Check() {
        // Comes first, so that everything below compares with the file as this act left it. While
        // the file is broken the old content stays, and HandWriteAgain can put it back.
        if (const auto file = FileDialogs()) _lastGood = *file;
        if (_damaged)
            ASSERT_EQ(Assets::ReadText(kDialogues), *_damaged) << "The damaged file was written over: " << Trace();
        if (_removed)
            ASSERT_FALSE(fs::exists(Assets::PathOf(kDialogues))) << "The removed file was written: " << Trace();
        CheckKept(true);
        // The editor says in its log, too, why it leaves a file as it is.
        if (_brokenBefore || Broken()) _test.log.TakeErrors("so it is left as it is");
        ASSERT_EQ(_test.log.TakeErrors(""), 0) << Trace();
    }

    std::string Trace() const { return Format("act {0}: {1}", _act, _trace); }

    JourneyDevTools& _test;
    engine::Random _random;
    Ref<Tools::DialogsDisplay> _editor;
    Ref<Tools::DialogDisplay> _view;
    // _mustKeep holds the versions that have to be found somewhere, and loses one when it is
    // edited or deleted. _made only grows, and tells whether a version was there at any time
    // before.
    std::set<Version> _mustKeep, _made;
    /// What the file held when it was last whole.
    std::vector<Dialog> _lastGood;
    // The exact text that the hand wrote, compared byte for byte as long as the damage lasts. It
    // is empty while the file is whole or removed.
    std::optional<std::string> _damaged;
    bool _removed = false, _brokenBefore = false;
    int _next = 1, _act = 0;
    std::string _trace;
};

TEST_F(JourneyDevTools, TheDialogueEditorsScreenKeepsEveryEditThroughRandomActsAndChangesOutside) {
    OpenQuestEditor();
    // More seeds by hand: DIALOGUE_SCREEN_SEEDS=100, from DIALOGUE_SCREEN_FIRST (1 by default).
    const auto asked = [](const char* name, int otherwise) {
        // A variable that is not set, or that holds no number, gives the default.
        const char* value = std::getenv(name);
        return engine::ParseNumber<int>(value ? value : "").value_or(otherwise);
    };
    const int first = asked("DIALOGUE_SCREEN_FIRST", 1), seeds = asked("DIALOGUE_SCREEN_SEEDS", 20);
    // By default seeds 1 to 20 with 40 acts each, up to 800 acts in one open editor. Each designer
    // writes the dialogue file anew, so a seed that fails can be run alone through the two
    // variables.
    for (int seed = first; seed < first + seeds; ++seed) {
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
    // Kept in memory before the designer saves all levels again, as the files on disk are then no
    // longer the ones to compare with.
    for (const auto& file : Assets::List("emberfold/levels")) shipped.push_back(Assets::Load(file));
    Point({4, 5});
    Look("level-designer");
    Run(5);
    Tap("Re-save all");
    // Pairs the files with the copies by position, so the list has to come in the same order both
    // times. Fields may be added by the save, but none may be lost or changed.
    for (size_t index = 0; const auto& file : Assets::List("emberfold/levels"))
        EXPECT_TRUE(Keeps(Assets::Load(file), shipped[index++])) << file;

    Type("Name", "Goose Green");
    // A level without rows must not be created; the catalogue is asked, and the same form is then
    // used with 12.
    Type("Rows", "0");
    Tap("Create");
    EXPECT_FALSE(LevelCatalog::Instance().Contains("Goose Green"));
    Type("Rows", "12");
    Tap("Create");
    Click({4, 4});
    Click({6, 4});
    // The right button takes away what the left one has just put on this cell. The cell must still
    // be empty when the level is played at the end.
    Click({6, 4}, MouseButton::Right);
    Tap("Next family");
    Tap("Next family");
    Click({2, 1});
    Wheel(1);
    Click({6, 8});
    Tap("Levels");
    // Four notches before the click give the piece at {4, 4} the level 5, which is read back in
    // the game below.
    Wheel(4);
    Click({4, 4});
    Tap("Castle");
    Tap("Previous card level");
    Click({6, 8});
    Look("level-designer-castle");
    Tap("Save");

    Tap("Paint");
    // Taken away after the save and not saved again, so loading has to bring it back from the
    // file.
    Click({4, 4}, MouseButton::Right);
    EXPECT_FALSE(At({4, 4}));
    Tap("Load");
    EXPECT_TRUE(At({4, 4}));

    // The guest is still signed in: re-saving wiped only the designer's own store.
    Open(std::nullopt);
    EnterEmberfold();
    // The painted level comes after all the shipped ones, so its number is their count plus one.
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
    // A second asset under a name already taken gets a number added and does not write over the
    // first. Both start with an empty text.
    for (const std::string_view name : {"TsvContainer.json", "TsvContainer 1.json"}) {
        Tap("New table asset");
        EXPECT_EQ(Assets::Load<Emberfold::TsvContainer>(name)._textAsset, "");
    }
    Look("socket-test");
}

} // namespace
