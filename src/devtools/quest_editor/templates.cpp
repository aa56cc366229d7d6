/*
 * Builds the whole editor scene in code and hands the finished widgets to QuestsEditorBootstrap,
 * which starts them. The viewport holds the board, and the toolbar, notice, pop-ups and status
 * line lie over it on the same screen. The board is nested as window, stage, lens and moving
 * board, so that clipping, zooming and panning each act on a box of their own. Quests and arrows
 * get templates here and are made later by QuestsDisplay.
 */
#include "devtools/forms/form.h"
#include "devtools/forms/status_line.h"
#include "devtools/quest_editor/canvas/quests_display.h"
#include "devtools/quest_editor/canvas/zoom.h"
#include "devtools/quest_editor/dialogues/dialogs_display.h"
#include "devtools/quest_editor/quests_editor_bootstrap.h"
#include "server/device/device_id.h"
#include "state/connection/connection_refresher.h"

namespace Core::Quests::Tools {

namespace form = devtools::form;
using kit::Tone;

namespace {

// Both the node backgrounds and the toolbar's create buttons come from this table, so a kind has
// one tone in both places. A kind without an entry gets neither.
constexpr std::pair<QuestTemplateType, Tone> kKinds[] = {{QuestTemplateType::main, Tone::Inform},
                                                         {QuestTemplateType::daily, Tone::Confirm},
                                                         {QuestTemplateType::weekly, Tone::Premium},
                                                         {QuestTemplateType::monthly, Tone::Rare}};

/// Ends the window onto the board above the pills at the foot of the screen, while the stage inside it keeps the
/// whole screen, so that the board does not move when a pill comes or goes.
class AboveFooter final : public Component {
public:
    std::vector<Ref<ui::Box>> _pills;
    Ref<ui::Box> _window, _stage;

private:
    void OnLateUpdate() override {
        // The highest upper edge among the visible pills decides; with no pill visible it stays 0
        // and the window gets the full height back.
        float top = 0;
        for (const auto& pill : _pills) {
            if (pill->Node().IsActiveInHierarchy()) top = std::max(top, pill->ScreenRect().max.y);
        }
        // ScreenRect is in screen pixels while margins are in canvas units, hence the division.
        // With a scale of 2, a pill whose top is at 120 gives 60 plus the margin.
        const float scale = _window->Node().GetInParents<ui::Canvas>()->ScaleFactor();
        const float height = top > 0 ? top / scale + kit::kMargin : 0;
        // This runs every frame, so changes of less than one unit are skipped to spare the layout
        // needless work.
        if (std::abs(_window->GetStyle().margin.bottom - height) < 1) return;
        _window->EditStyle().margin.bottom = height;
        // The negative margin cancels the window's: if the window ends 100 higher, the stage
        // reaches 100 below it and keeps its size and centre.
        _stage->EditStyle().margin.bottom = -height;
    }
};

void BuildNode(QuestDisplay& quest) {
    auto& box = ui::BoxOf(quest).Size(340, 250).Pin(ui::anchor::kCenter).CatchTouches();
    quest._node = quest.Node().Add<Node>();
    for (const auto& [type, tone] : kKinds) {
        // The cards of all kinds fill the same box one over another, each stored under its type.
        quest._backgrounds._values.push_back({type, kit::Card(box).SetColor(kit::FaceColor(tone)).Fill().Node()});
    }

    // Made after the coloured cards so that it lies over them. Its inset of 10 leaves a coloured
    // frame visible around it.
    auto& card = kit::Card(box).Fill(10).Column(0).Padding(18, 12);
    auto& head = kit::Row(card, kit::kSmallGap);
    quest._id = kit::Caption(head).Left().Grow();
    quest._test = kit::Icon(head, "🚧", 44).Node();
    quest._edit = form::IconButton(head, Tone::Paper, "✏️", "Edit").Size(64);
    quest._name = form::Value(card).Height(76);
    // Descriptions are free text, so markup is off and tags in them show as typed.
    quest._description = kit::Caption(card).Left().Markup(false).Height(0).Grow();
    auto& marks = kit::Row(card, 8);
    for (const auto& [target, name] : engine::EnumMembers<Target>()) {
        quest._targets._values.push_back({target, kit::Caption(marks, std::string(name)).Node()});
    }
}

/// The ends lie under the nodes, so the head sits half-way.
void BuildArrow(DynamicPointer& arrow) {
    ui::BoxOf(arrow).Pin(ui::anchor::kCenter);
    auto& shaft =
        ui::BoxOf(arrow).Child<ui::Image>().SetColor(kit::palette::kMuted).Size(10, 420).Pin(ui::anchor::kCenter);
    // The head is a child of the shaft, so it follows when the shaft is moved or turned.
    kit::Icon(kit::Disc(shaft, kit::palette::kMuted, 52).Pin(ui::anchor::kCenter), kit::icons::kUp, 36);
    arrow._pointer = shaft;
    arrow._minSize = {5, 0};
    arrow._maxSize.x = 10;
}

/// Dragging the background pans the board, and the wheel zooms about the middle of the screen. The board is seen
/// only above the footer, so that nothing there lies over a quest.
Zoom& AddBoard(ui::Box& viewport, QuestsDisplay& display, std::vector<Ref<ui::Box>> footer) {
    auto& window = kit::Stack(viewport).Fill().Clip().Named("BoardWindow");
    auto& stage = kit::Stack(window).Fill();
    auto& above = window.Node().Add<AboveFooter>();
    above._pills = std::move(footer);
    above._window = window;
    above._stage = stage;
    // The lens is a point at the centre of the stage, so scaling it zooms about that centre
    // wherever the board has been panned to.
    auto& lens = kit::Stack(stage).Size(0).Pin(ui::anchor::kCenter);
    // The offset is in the lens's units: at the first scale of 0.74 the board starts about 884
    // left of the centre and 755 above it.
    auto& board = kit::Stack(lens).Size(0).Pin(ui::anchor::kCenter, {-1195, 1020});
    viewport.Node().Add<Node>()._moved = board;
    // The connections' root is made before the quests' root, which puts the arrows beneath the
    // nodes.
    display._connectionsRoot = kit::Stack(board).Fill().Node();
    display._root = kit::Stack(board).Fill().Node();
    display._template = BuildNode;
    display._connectionTemplate = BuildArrow;

    auto& zoom = viewport.Node().Add<Zoom>();
    zoom._scalable = lens.Node().SetLocalScale(0.74f);
    zoom._minScale = 0.25f;
    zoom._maxScale = 2.5f;
    zoom._changeFactor = 0.05f;
    return zoom;
}

// Returns the bar so that the caller can append buttons after Export.
ui::Box& AddToolbar(ui::Box& screen, QuestsDisplay& display) {
    auto& bar = kit::Panel(screen).DockTop(kit::kGap).Row(kit::kGap).Padding({40, 16, 40, 28});
    kit::Title(bar, "Quest editor");
    display._previous = form::IconButton(bar, Tone::Inform, kit::icons::kLeft, "Undo");
    display._next = form::IconButton(bar, Tone::Inform, kit::icons::kRight, "Redo");
    kit::Caption(bar, "Drag to move or pan, wheel to zoom").Left().Grow();
    for (const auto& [type, tone] : kKinds)
        display._create._values.push_back({type, form::Button(bar, tone, Format("New {0}", type))});
    display._export = form::Button(bar, Tone::Night, "Export");
    return bar;
}

/// Above the status line, while some work is in no file or a file is left as it is.
ui::Box& AddNotice(ui::Box& screen, QuestsDisplay& display) {
    auto& pill =
        kit::Pill(screen, Tone::Danger).Pin(ui::anchor::kBottom, {0, 4 * kit::kMargin}).MaxWidth(3000).Hidden();
    display._notice = pill.Node();
    display._noticeText = kit::OnDark(kit::Label(pill)).Markup(false).ShrinkFloor(1);
    return pill;
}

} // namespace

void BuildQuestEditorScene(WebSocketExchangerConfig link, std::string deviceId) {
    SceneObject& host = SceneObject::Create("QuestsEditor");
    auto& editor = host.Add<QuestsEditorBootstrap>();
    editor._webSocketExchangerConfig = std::move(link);
    editor._connectionRefresher = host.Add<ConnectionRefresher>();
    editor._customDeviceId = host.Add<InspectorDeviceId>();
    editor._customDeviceId->_id = std::move(deviceId);
    editor._data = std::make_shared<QuestsData>();
    editor._icons = std::make_shared<ResourceIcons>();
    editor._backgrounds = std::make_shared<BackgroundCatalog>();
    editor._persons = std::make_shared<PersonCatalog>();
    // The pop-up and the dialogue window share this one object, so both work on the same
    // dialogues.
    const auto dialogs = std::make_shared<DialogsData>(std::string());

    auto& screen = form::Screen("Screen");
    // Made first so that it lies beneath everything else on the screen. AddBoard fills it last,
    // because it needs the notice and the status line as its footer.
    auto& viewport = kit::Wallpaper(screen, kit::palette::kFog).CatchTouches();
    editor._display = viewport.Node().Add<QuestsDisplay>();
    editor._openDialogs = form::Button(AddToolbar(screen, *editor._display), Tone::Night, "Dialogues");
    ui::Box& notice = AddNotice(screen, *editor._display);
    editor._editPopUp = AddQuestEditPopUp(screen, dialogs, editor._icons);
    editor._dialogs = AddDialogsDisplay(screen, dialogs);
    // Over the pop-ups, which it reports on.
    ui::Box& status = devtools::StatusLine::AddTo(screen);
    Zoom& zoom = AddBoard(viewport, *editor._display, {notice, status});
    zoom._blockers = {editor._editPopUp->_root, editor._dialogs->_root};
    editor._dialogs->Read();
}

} // namespace Core::Quests::Tools
