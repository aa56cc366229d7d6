/*
 * Builds the widget trees of the diary window, its quest rows, the quest tile and the strip of
 * quest buttons, and stores the widgets in the fields that the components use at run time. The
 * window keeps BuildDiaryUnit as its row template, and a row is built as summary, details, then
 * claim button. Rows and strip buttons share one tile, made by Preview and BuildPreview. A widget
 * that is created but not assigned to its field cannot be reached by its component, so the two
 * belong together.
 */
#include "game_ui/quests/templates.h"

#include "game_ui/quests/diary_button.h"
#include "game_ui/quests/diary_requiroment.h"
#include "game_ui/quests/diary_reward.h"
#include "game_ui/quests/diary_window.h"
#include "game_ui/quests/quest_skip_access.h"
#include "kit/motion.h"
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/timers/localized_timer.h"

namespace {

using kit::Tone;

constexpr float kTile = 168;

// Makes one picture per requirement type, all pinned to the same spot;
// RequiromentPreview::UpdateInfo leaves on the one that matches. A type with no entry here shows
// no picture.
void BuildKindPictures(RequiromentPreview& preview, ui::Box& tile) {
    using enum RequirementType;
    // Registers the picture under its type and also returns it, so that those whose sprite is set
    // later can be kept in a field.
    const auto add = [&](RequirementType type, Sprite sprite, float side = 92) -> ui::Image& {
        auto& picture = kit::Icon(tile, std::move(sprite), side).Pin(kit::anchor::kCenter, {0, 14});
        preview._typePreviews._values.push_back({type, picture.Node()});
        return picture;
    };
    const std::pair<RequirementType, const char*> pictures[] = {{None, "💬"},
                                                                {ProduceGoods, "⚒️"},
                                                                {CompleteOrders, "🚚"},
                                                                {RejectOrders, "🚫"},
                                                                {LevelUpBuilding, "⭐"},
                                                                {ClaimFreeCrystals, "💎"},
                                                                {LinkEmail, "✉️"},
                                                                {ShowAd, "📺"},
                                                                {CompleteQuestTypes, "📜"},
                                                                {ClearTerritory, "🪓"},
                                                                {BuyContestTickets, "🎟️"},
                                                                {FinishDragonsLevels, "🐉"}};
    for (const auto& [type, emoji] : pictures) add(type, emoji);
    // These four show the icon of whatever resource the quest names, so they start without a
    // sprite and are collected in _resource for UpdateInfo to fill.
    for (const auto type : {ProduceSpecificGood, GiveGoods, SpendCurrency, EarnCurrency}) {
        preview._resource.push_back(add(type, {}));
    }
    // Also starts empty, as the preview generator is given this image to draw a building for. At
    // 144 it takes up most of the 168 tile, where the others keep to 92.
    preview._building = add(BuildBuilding, {}, 144);
}

// Puts the component on a new stack of its own, so the same tile can be placed in a row or in a
// strip button.
RequiromentPreview& Preview(ui::Parent parent) {
    auto& preview = kit::Stack(parent).Node().Add<RequiromentPreview>();
    quests::BuildPreview(preview);
    return preview;
}

void BuildButtonUnit(DiaryButtonUnit& unit) {
    unit._preview = Preview(unit);
    // The field takes the parent of the ribbon's object, and the pulse below runs on that parent
    // as well.
    unit._newRoot = *kit::Ribbon(unit, Tone::Danger, "ui_quest_new").Node().Parent();
    kit::motion::Pulse(*unit._newRoot, 0.1f);
    unit._button = kit::HitArea(unit).Named("Quest");
    kit::AddClick(*unit._button);
}

// The part of a row that stays in view when it is folded: tile, title, progress and time left. The
// requirement is returned so that BuildDiaryUnit can reach the preview inside it.
DiaryRequiroment& BuildSummary(DiaryUnit& unit, ui::Box& card) {
    auto& summary = kit::Row(card, 32).Padding({8, 8, 0, 8});
    auto& requirement = summary.Node().Add<DiaryRequiroment>();
    requirement._preview = Preview(summary);

    auto& words = kit::Column(summary, kit::kSmallGap).Grow();
    requirement._label = kit::Heading(words).Left();
    auto& progress = words.Child<ui::Slider>();
    progress._fill = kit::Bar(progress, Tone::Confirm);
    // The slider only displays progress; left interactable, it could be dragged by the player.
    progress.SetInteractable(false);
    unit._progress = progress;

    auto& left = kit::Caption(words).Left();
    auto& timer = left.Node().Add<LocalizedTimer>();
    timer._args = LocalizedTextArgs::On(left, "ui_quest_time_left");
    timer._root = left.Node();
    timer._days = timer._hours = timer._minutes = timer._seconds = true;
    requirement._timer = timer;

    // Made on the summary and not on the whole card, which keeps it apart from the buttons in the
    // details below.
    unit._expand = kit::HitArea(summary).Named("Expand");
    return requirement;
}

// The part that folds away: description, reward, and the story and change buttons. The column is
// returned because the fold and unfold clips switch it as a whole.
ui::Box& BuildDetails(DiaryUnit& unit, ui::Box& card) {
    auto& details = kit::Column(card);
    unit._description = kit::Paragraph(details);

    auto& prize = kit::Well(details).Row(kit::kGap).Justify(kit::Align::Center);
    kit::Caption(prize, "ui_quest_reward");
    unit._reward = prize.Node().Add<DiaryReward>();
    unit._reward->_money = displays::Price(prize);
    unit._reward->_resources = displays::Price(prize);

    auto& actions = kit::Row(details);
    unit._showDialog = kit::Button(actions, Tone::Inform, "💬", "ui_quest_story").Grow();
    // The root is the button's own object, as it is for the change button below, so switching the
    // root off hides just that button.
    unit._showDialogRoot = unit._showDialog->Node();
    unit._change = displays::AdButton(actions, "ui_quest_change").Grow();
    unit._changeRoot = unit._change->Node();
    return details;
}

void BuildDiaryUnit(DiaryUnit& unit) {
    // With the pivot at the top, a change of height moves the lower edge and leaves the upper one
    // in place.
    ui::BoxOf(unit).Pivot(kit::anchor::kTop);
    auto& card = kit::Card(unit).Column(kit::kGap).Padding(28);
    unit._requirement = BuildSummary(unit, card);
    auto& details = BuildDetails(unit, card);

    // Placed in the card and not in the details, so a finished quest can be claimed while its row
    // is folded.
    auto& ready = kit::Stack(card);
    unit._claim = kit::Button(ready, Tone::Confirm, "ui_quest_claim");
    // Ties the claim area to the preview's ready state, so it appears together with the check
    // mark. BuildPreview assigns this list afresh, so the push has to come after BuildSummary, or
    // it would be lost.
    unit._requirement->_preview->_readyState.push_back(ready.Node());

    // The details are switched on at each step and fade in with progress, so 0.5 gives half alpha.
    // The capture refers to the box itself and not to a local, so the clip can run after this
    // function has returned, as long as the box exists.
    const auto unfold = [&details](float progress) {
        details.SetActive(true);
        details.SetGroupAlpha(progress);
    };
    // Folding ignores the progress: the first step already hides the details, without a fade.
    const auto fold = [&details](float) { details.SetActive(false); };
    // The strings serve twice, as the names of the animator's states below and as the triggers set
    // by Collapse and Expand, so both sides have to use the same stored value.
    unit._collapsed = "collapsed";
    unit._expanded = "expanded";
    unit._animator = unit.Node()
                         .Add<engine::Animator>()
                         .State(unit._collapsed, engine::AnimationClip(kit::motion::kSeconds, fold))
                         .State(unit._expanded, engine::AnimationClip(kit::motion::kSeconds, unfold));
}

void BuildDiaryWindow(DiaryWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_diary");
    // Both the close button and the backdrop leave the window, since OnCreate passes this whole
    // list to CloseOn.
    window._exit = {dialog.close, dialog.backdrop};
    // Has to be set before any row is added, because DiaryWindow::Add passes its State to each new
    // row.
    window._skipAccess = window.Node().Add<QuestSkipAccess>();

    auto& list = kit::List(dialog.body);
    window._unitsRoot = list.Content().Node();
    // Shares a parent with the rows and so scrolls along with them; DiaryWindow::Sort relies on
    // that when it sets the header's index.
    window._header = kit::Caption(list.Content(), "ui_diary_header").Node();
    window._default = BuildDiaryUnit;
    window._scroll._scrollRect = list;
    window._scroll._movable = list.Content();
    // A marker without size, pinned to the list and not to its moving content, so that moving the
    // content brings a row closer to it.
    window._scroll._lookPoint = kit::Stack(list).Size(0).Pin(kit::anchor::kTop, {0, -kit::kSmallGap});
    // The default of 0 would end the glide loop before its first step.
    window._scroll._duration = 0.5f;
}

const WindowTemplate<DiaryWindow> kDiary(BuildDiaryWindow);

} // namespace

void quests::BuildPreview(RequiromentPreview& preview) {
    auto& tile = ui::BoxOf(preview).Size(kTile);
    preview._shadow = tile.Child<ui::Image>()
                          .Anchors({0, 0}, {1, 1}, {.top = 20, .bottom = -8})
                          .SetSkin({.radius = 36, .shadow = 12});
    preview._background = kit::Picture(tile).Fill();
    BuildKindPictures(preview, tile);

    preview._amount = kit::Caption(tile).SetColor(kit::palette::kInk).DockBottom(12);
    // The amount is the only thing shown just while the quest is under way; once it is ready,
    // SetState swaps it for the check mark below.
    preview._processState = {preview._amount->Node()};
    auto& done = kit::Disc(tile, kit::palette::kConfirm, 68).Pin(kit::anchor::kBottom, {0, -14});
    kit::Icon(done, kit::icons::kCheck, 44);
    kit::motion::Pulse(done, 0.14f);
    preview._readyState = {done.Node()};

    auto& giver = kit::Disc(tile, kit::palette::kPaper, 64).Pin(kit::anchor::kTopLeft, {-14, -20});
    preview._questGiver = kit::Icon(giver, {}, 48);
}

ui::Box& quests::Strip(ui::Parent parent) {
    auto& scroll = kit::Strip(parent, 32);
    scroll.Content().Padding({kit::kMargin, 40, kit::kSmallGap, 28});
    // A clear colour makes the scroll bar invisible without taking it away.
    scroll._barColor = engine::kClear;
    // The component sits on the scroll view's own object, while its root is the content inside,
    // and BuildButtonUnit is its template.
    auto& strip = scroll.Node().Add<DiaryButton>();
    strip._template = BuildButtonUnit;
    strip._root = scroll.Content().Node();
    strip._scroll = scroll;
    strip._disableDuration = 0.3f;
    return scroll;
}
