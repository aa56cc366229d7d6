/*
 * Builds the level designer's scene: a stopped board, a sheet of tabbed tools on the left and a
 * sheet for level files on the right. BuildLevelDesignerScene prepares the board, then AddTools
 * and AddSaver fill the sheets. The components put there do the work later; the code here makes
 * their widgets and hands them over through public fields, so a widget field added to a tool must
 * be filled here too. Widgets appear in a sheet in the order in which they are made.
 */
#include "devtools/level_designer/templates.h"

#include "devtools/forms/form.h"
#include "devtools/forms/status_line.h"
#include "devtools/level_designer/camera_keyboard_mover.h"
#include "devtools/level_designer/level_catalog_saver.h"
#include "devtools/level_designer/level_paint.h"
#include "devtools/level_designer/piece_setters.h"
#include "minigame/model/clock/executor.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"
#include "minigame/ui/markers/marker.h"
#include "minigame/ui/models/items.h"
#include "minigame/ui/pieces/piece_parts.h"
#include "minigame/ui/scene/templates.h"

namespace Emberfold {

namespace form = devtools::form;
using kit::Tone;

namespace {

// Shared by both sheets and the status line, so that the line stays within the column of the
// tools' sheet.
constexpr float kSheetWidth = 980;

// Inside this function the bare names are ContentType values, even MineContainer, which elsewhere
// in the namespace names a class.
std::vector<LevelPaint::Family> Palette() {
    using enum ContentType;
    return {
        {"Village",
         {House, HouseScales, MansionScales, TowerCrystals, BastionCrystals, HouseNoTimeSkip, HouseTutorial}},
        {"Nature",
         {Rock1x1V1, Rock1x1V2, Rock2x1V1, Rock2x3V1, Rock3x3V1, Bush1x1V1, Bush1x1V2, Tree1x1V1, Tree1x2V1,
          Tree2x2V1}},
        {"Castles", {StartMine, MineContainer, Mine, Gate, GateOpened, GigaGate, GigaGateOpened}},
        {"Dragons", {EggSpawner, EggDragon, EggSurprize, Dragon, SpellSource, RoadMapSpawner}},
        {"Treasure",
         {Coin, Scales, Crystal, TimeSkip, LockedLootbox, UnlockedLootbox, WoodenLockedLootbox, WoodenUnlockedLootbox,
          IronLockedLootbox, IronUnlockedLootbox, ForgedLockedLootbox, ForgedUnlockedLootbox}},
        {"Walls",
         {ImmortalRock1x1, ImmortalRock1x3, ImmortalRock1x6, ImmortalRock1x10, Filler3x4L, Filler3x4R, GateFiller,
          GigaGateFiller}}};
}

// Handed on as a callback for the sign "Designer cell", so the markers of the setters and the
// cells of the paint tool get the same frame.
void DrawCell(kit::ShapeBuilder& shape) {
    models::CellFrame(shape, kit::palette::kCard);
}

/// A text between two buttons that step through its choices.
struct Stepper {
    Ref<ui::Text> text;
    Ref<ui::Button> up, down;
};

// The row is filled from left to right: down, text, up. The up button is made only in the return
// statement, after the text, which is what puts it on the right. The result lists up before down,
// unlike the row.
Stepper AddStepper(ui::Parent parent, const std::string& name) {
    auto& row = kit::Row(parent, kit::kSmallGap);
    auto& down = form::IconButton(row, Tone::Inform, kit::icons::kLeft, "Previous " + name);
    // With no width of its own the text takes what the buttons leave, so they stay in place
    // whatever its length.
    auto& text = kit::Label(row).Width(0).Grow();
    return {text, form::IconButton(row, Tone::Inform, kit::icons::kRight, "Next " + name), down};
}

void AddHelp(ui::Parent parent, std::string text) {
    kit::Caption(parent, std::move(text)).Left().ShrinkFloor(1);
}

/// A tab, and the page that it shows. A tool works while its page is shown.
template <class Tool>
Tool& AddTool(ui::Box& sheet, ui::Box& tabs, std::string name, std::string help) {
    // The page goes into the sheet and its tab into the tab row, so each call adds one of both.
    auto& page = kit::Column(sheet, kit::kSmallGap);
    AddHelp(page, std::move(help));
    auto& tab = kit::Tab(tabs, std::move(name));
    tab.onValueChanged.Add(&page, &Component::SetActive);
    // Only the paint tool's tab starts on. No listener is told, so the next line has to bring the
    // page into line with the tab; without it the pages of all tools would show at once.
    tab.SetIsOnWithoutNotify(std::same_as<Tool, LevelPaint>);
    page.SetActive(tab.IsOn());

    // The tool sits on the page's own node, which is how the tab switches it on and off.
    auto& tool = page.Node().Add<Tool>();
    tool._marker = SceneObject::Create("Cursor");
    tool._marker->SetActive(false);
    // Decided at compile time by whether the tool has an _info field. The level, chest and castle
    // tools have one and get a framed marker and a readout; the paint tool's marker and heading
    // come from FillPaint.
    if constexpr (requires { tool._info; }) {
        AddSign(*tool._marker, "Designer cell", DrawCell, true);
        tool._info = form::Value(kit::Well(page).MinSize(0, 200));
    }
    return tool;
}

// The stepper and the heading are added to the tool itself, and so land on its page, below the
// help text.
void FillPaint(LevelPaint& paint) {
    const auto family = AddStepper(paint, "family");
    paint._families = Palette();
    paint._familyName = family.text;
    paint._nextFamily = family.up;
    paint._previousFamily = family.down;
    paint._objectName = kit::Heading(kit::Well(paint));

    // The marker gets a renderer here, with one material for a piece that can be placed and one
    // for a piece that cannot.
    paint._markerMeshRenderer = paint._marker->Add<engine::MeshRenderer>();
    paint._canPlace = engine::Material::Lit(kit::palette::kConfirm.Lighter(0.45f));
    paint._cannotPlace = engine::Material::Lit(kit::palette::kDanger);
    paint._cellGfx = [](engine::MeshRenderer& cell) { AddSign(cell.Node(), "Designer cell", DrawCell, true); };
}

// Needs the editor's page to exist already, since the five steppers are added below its readout.
void FillCastleEditor(MineContainerEditor& editor) {
    for (const auto& [order, name] : engine::EnumMembers<CardType>()) {
        // Only card types whose name ends this way are offered. The list of orders and the health
        // map are filled together, so each order in the list has a health entry.
        if (!name.ends_with("OrderIncome")) continue;
        editor._orders.push_back(order);
        editor._healthes[order] = {CashedTable::Load("health_castle")};
    }
    for (const auto& rarity : engine::EnumMembers<CardRarity>()) editor._rares.push_back(rarity.value);
    // Copies the parts of a stepper into three fields of the editor. The arguments go text, up,
    // down; swapping the last two would reverse the stepping.
    const auto fill = [&](Ref<ui::Text>& text, Ref<ui::Button>& up, Ref<ui::Button>& down, const std::string& name) {
        const Stepper stepper = AddStepper(editor, name);
        text = stepper.text;
        up = stepper.up;
        down = stepper.down;
    };
    fill(editor._order, editor._orderUp, editor._orderDown, "order");
    fill(editor._rare, editor._rareUp, editor._rareDown, "rarity");
    fill(editor._level, editor._levelUp, editor._levelDown, "card level");
    fill(editor._lootbox, editor._lootboxUp, editor._lootboxDown, "chest");
    fill(editor._destructableLevel, editor._destructableLevelUp, editor._destructableLevelDown, "health");
}

// The tab row is made first, so that it stays above the pages.
void AddTools(ui::Box& sheet) {
    auto& tabs = kit::Tabs(sheet);
    FillPaint(
        AddTool<LevelPaint>(sheet, tabs, "Paint",
                            "Left click places, right click removes.\nA and D: family. Wheel: piece. Q and E: turn."));
    auto& levels = AddTool<LevelSetter>(sheet, tabs, "Levels", "Point at a piece, turn the wheel, and click.");
    levels._refreshAll = form::Button(levels, Tone::Inform, "Refresh all from the tables");
    AddTool<LootboxSetter>(sheet, tabs, "Chests", "Point at a piece with a chest, turn the wheel, and click.");
    FillCastleEditor(AddTool<MineContainerEditor>(sheet, tabs, "Castle", "Choose below, then click a side castle."));
}

// The saver sits on the sheet's node and has no tab, so it does not depend on which tool is shown.
void AddSaver(ui::Box& sheet) {
    auto& saver = sheet.Node().Add<LevelCatalogSaver>();
    saver._info = kit::Caption(sheet).Left();
    saver._inputField = form::FieldLine(sheet, "Name");
    const auto biome = AddStepper(sheet, "biome");
    saver._currentBiome = biome.text;
    saver._nextBiome = biome.up;
    saver._previousBiome = biome.down;

    auto& files = kit::Row(sheet, kit::kSmallGap);
    saver._load = form::Button(files, Tone::Inform, "Load").Grow();
    saver._save = form::Button(files, Tone::Confirm, "Save").Grow();
    kit::Divider(sheet);
    saver._yResolution = form::FieldLine(sheet, "Rows");
    saver._create = form::Button(sheet, Tone::Premium, "Create");
    kit::Divider(sheet);
    saver._resaveAll = form::Button(sheet, Tone::Paper, "Re-save all");
    AddHelp(sheet, "The up and down arrows move the camera.");
    saver._notices = kit::Well(sheet).Named("Notices").Hidden();
    // Lies inside the hidden well, so it shows only once the well does. Markup is off, so a notice
    // appears as it is written.
    saver._noticeText =
        kit::Caption(saver._notices).Left().ShrinkFloor(1).Markup(false).SetColor(kit::palette::kDanger);
}

} // namespace

void BuildLevelDesignerScene() {
    LevelCatalog::Instance().SetWritable(true);
    SaveLoadData::Level& level = BuildBoard();
    // A time scale of zero is what stops the level's clock while it is edited.
    level._executor->SetTimeScale(0);
    level.Node().Add<CameraKeyboardMover>();
    // The markers' buttons would otherwise keep clicks from the cells under them.
    ui::BoxOf(engine::Scenes::Find<MarkersRoot>()).SetGroupBlocksTouches(false);

    auto& screen = form::Screen("Designer");
    // Offsets are measured from the anchor with y upwards, so a top corner needs a negative y to
    // move the sheet into the screen. The status line below starts at the same x of 40 and, at
    // most 980 wide, ends by 1020, as this sheet does.
    AddTools(form::Sheet(screen, "Tools").Width(kSheetWidth).Pin(ui::anchor::kTopLeft, {40, -40}));
    AddSaver(form::Sheet(screen, "Level").Width(kSheetWidth).Pin(ui::anchor::kTopRight, {-40, -40}));
    // Under the tools, beside the board, so that it lies over no cell.
    devtools::StatusLine::AddInto(screen).Pin(ui::anchor::kBottomLeft, {40, 40}).MaxWidth(kSheetWidth);
}

} // namespace Emberfold
