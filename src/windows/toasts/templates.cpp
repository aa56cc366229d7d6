/*
 * Builds the toast window and a template for each kind of toast it shows. The builders share
 * Dress, which makes the hidden slot, the pill and the animations; they then add icons and texts
 * and bind them to the fields that the toast's Init writes to. A builder sees no request, so
 * whatever depends on one is left to Init. AddSpawners puts on the components that post the
 * requests.
 */
#include "windows/toasts/templates.h"

#include "engine/animation/animator.h"
#include "foundation/widgets/localized_text_args.h"
#include "game_ui/quests/requiroment_preview.h"
#include "game_ui/quests/templates.h"
#include "server/records/wallet.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/contests/contest_messages.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"
#include "windows/toasts/amount_tosts.h"
#include "windows/toasts/dynamic_value.h"
#include "windows/toasts/message_tosts.h"
#include "windows/toasts/task_tosts.h"
#include "windows/toasts/tost.h"
#include "windows/toasts/tost_spawners.h"
#include "windows/toasts/tosts_window.h"

namespace {

using engine::AnimationClip;
using kit::Tone;
namespace palette = kit::palette;

// kHideSeconds is both the length of the hide clip and the delay before the toast is destroyed, so
// the two must stay equal for the clip to play out.
constexpr float kIconSide = 72, kHideSeconds = 0.25f;

/// Gives the toast its pill, which takes no room until it is shown. Returns the pill, a row.
ui::Image& Dress(Tost& tost) {
    // Stays hidden until the show clip activates it. Scale and alpha act on this slot, and so on
    // the whole pill.
    auto& slot = kit::Column(ui::BoxOf(tost), 0).Padding(0, 6).Hidden();
    auto& pill = kit::Pill(slot, Tone::Paper).Row(16).Padding(32, 12).MinSize(0, 96).MaxWidth(1000);
    // Toasts lie over windows of the same paper, and would melt into them without an edge.
    pill._skin.outline = 4;
    pill._skin.outlineColor = palette::kInk;
    // Makes a clip that drives scale and alpha together. It captures its own Ref to the slot,
    // because it runs after Dress has returned.
    const auto shown = [slot = Ref<ui::Box>(slot)](float seconds, Curve scale, Curve alpha) {
        return AnimationClip(seconds,
                             [=](float t) {
                                 slot->SetActive(true);
                                 slot->SetGroupAlpha(alpha.Evaluate(t));
                             })
            .Scale(*slot, std::move(scale));
    };

    auto& animator = tost.Node().Add<engine::Animator>();
    // A toast rests in "wait" until it is triggered. The other state names must match the triggers
    // given to _settings below.
    animator.State("wait")
        .State("show", shown(0.25f, Curve::Overshoot(0.5f, 1), Curve::EaseOut()))
        .State("merge", shown(0.25f, {{0, 1}, {0.35f, 1.12f}, {1, 1}}, {{0, 1}, {1, 1}}))
        .State("hide", shown(kHideSeconds, Curve::EaseIn(1, 0.8f), Curve::EaseIn(1, 0)));
    tost._settings = {animator, "show", "merge", "hide", kHideSeconds};
    return pill;
}

ui::Image& Dress(Tost& tost, Sprite icon) {
    auto& pill = Dress(tost);
    kit::Icon(pill, std::move(icon), kIconSide);
    return pill;
}

TextDynamicValue& Number(ui::Box& row) {
    auto& text = kit::Heading(row);
    auto& value = text.Node().Add<TextDynamicValue>();
    value._text = text;
    value._useSign = true;
    value._smooth = 0.15f;
    return value;
}

void BuildResource(ResourceChangedTost& tost) {
    auto& pill = Dress(tost);
    // The rim takes the pill's radius so that the ring follows its edge. Its colour waits for
    // Init, which knows the direction of the change.
    auto& rim = kit::Selection(pill);
    rim._skin.radius = pill._skin.radius;
    rim._skin.ring = 5;
    tost._coloredImages = {rim};
    tost._image = kit::Icon(pill, {}, kIconSide);
    auto& amount = Number(pill);
    tost._amount = amount;
    tost._coloredText = amount._text;
    tost._positive = palette::kConfirm;
    tost._negative = palette::kDanger;
}

void BuildBatch(BatchResourceChangedTost& tost) {
    // Dress runs once for the toast and supplies the parent of the units; the function after it
    // builds each unit that Init clones.
    tost._toClone = {Dress(tost), [](BatchResourceChangedTostUnit& unit) {
                         auto& row = ui::BoxOf(unit).Row(8).Shrink();
                         unit._icon = kit::Icon(row, {}, kIconSide);
                         auto& value = Number(row);
                         // Fixed to the colour of a loss: Init sets none for units, and
                         // BatchResourcesTostSpawner puts only falls into a batch.
                         value._text->SetColor(palette::kDanger);
                         unit._value = value;
                     }};
}

template <class TTost>
Template<Tost> Money(std::string key) {
    // The key is captured by value, because the builder can run after Money has returned.
    return Template<TTost>([key](TTost& tost) {
        const int id = CurrencyTypeExtentions::GetResourceId(TTost::Request::Currency);
        ui::Text& text = kit::Heading(Dress(tost, Global<ResourceIcons>()[id]));
        // Not made by Number, since this amount goes into a translated pattern and not straight
        // into the text.
        auto& value = text.Node().Add<DynamicValue>();
        value._text = LocalizedTextArgs::On(text, key);
        value._smooth = 0.15f;
        tost._amount = value;
    });
}

template <class TTost>
Template<Tost> Message(Sprite icon, std::string key) {
    return Template<TTost>([=](TTost& tost) {
        auto& pill = Dress(tost, icon);
        // Chosen at compile time by whether the toast has an _args field. With one, Init fills the
        // pattern later; without one, as in a FixedTost, the whole text is set here.
        if constexpr (requires { tost._args; }) {
            tost._args = LocalizedTextArgs::On(kit::Label(pill), key);
        } else {
            kit::Label(pill, key);
        }
    });
}

void BuildOrders(OrderCreatedTost& tost) {
    auto& pill = Dress(tost, "🚚");
    // Both labels are built now, and Init activates one of them by the count.
    tost._oneOrder = kit::Label(pill, "ui_toast_order").Node();
    tost._args = LocalizedTextArgs::On(kit::Label(pill), "ui_toast_orders");
    tost._manyOrders = tost._args->Node();
    tost._units._toClone = {pill, [](OrderCreatedTostUnit& unit) { unit._icon = kit::Icon(unit, {}, kIconSide); }};
}

void BuildNewQuests(QuestCreatedTost& tost) {
    // Turns the row that Dress made into a column, with the text above the previews.
    auto& pill = Dress(tost).Column(8).Padding(32, 20);
    pill._skin.radius = 44;
    tost._singleRoot = kit::Label(pill, "ui_toast_quest").Node();
    tost._amount = LocalizedTextArgs::On(kit::Label(pill), "ui_toast_quests");
    tost._multipleRoot = tost._amount->Node();
    tost._root = kit::CenteredRow(pill).Node();
    tost._template = quests::BuildPreview;
}

void BuildQuestProgress(QuestProgressTost& tost) {
    auto& pill = Dress(tost).Padding({16, 16, 36, 16});
    pill._skin.radius = 44;
    tost._preview = kit::Stack(pill).Node().Add<RequiromentPreview>();
    // Builds the single preview in place instead of from a template; Init then only gives it its
    // quest.
    quests::BuildPreview(*tost._preview);
    kit::Label(pill, "ui_toast_quest_progress");
}

void BuildTostsWindow(TostsWindow& window) {
    auto& screen = dress::Passive(window, order::kEffects);
    // Toasts lie over other windows, so touches have to pass through to what is below.
    screen.SetGroupBlocksTouches(false);
    window._root = kit::Column(screen, 0).DockTop().Padding({.top = 160}).AlignChildren(kit::Align::Center).Node();
    // Each toast type that a spawner posts needs an entry here; NoTostTemplate throws for a type
    // that has none.
    window._templates = {
        Template<ResourceChangedTost>(BuildResource),
        Template<BatchResourceChangedTost>(BuildBatch),
        Money<GoldChangedTost>("ui_toast_gold"),
        Money<DiamondsChangedTost>("ui_toast_gems"),
        Message<BuildingBuildedTost>("🎉", "ui_toast_built"),
        Message<BuildingUpgradedTost>("⭐", "ui_toast_upgraded"),
        Message<NotEnoughEnergyTost>("⚡", "ui_toast_no_energy"),
        Message<ImplementSoonTost>("🚧", "ui_toast_soon"),
        Message<OrderCancelledTost>("🚚", "ui_toast_order_cancelled"),
        Template<OrderCreatedTost>(BuildOrders),
        Template<QuestCreatedTost>(BuildNewQuests),
        Template<QuestProgressTost>(BuildQuestProgress),
    };
}

const WindowTemplate<TostsWindow> kTosts(BuildTostsWindow);

} // namespace

// ResourcesTostSpawner is left out because BatchResourcesTostSpawner already posts a toast for
// each gain. The currency spawners keep _spawnNegative at false here, so spending gold or gems
// posts nothing.
void toasts::AddSpawners(SceneObject& object) {
    object.Add<BatchResourcesTostSpawner>();
    object.Add<GoldChangedTostSpawner>();
    object.Add<DiamondsChangedTostSpawner>();
    object.Add<OrdersTostSpawnder>();
    object.Add<QuestProgressTostSpawner>();
}
