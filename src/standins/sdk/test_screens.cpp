#include "standins/sdk/test_screens.h"

#include "engine/animation/animation_player.h"
#include "kit/kit.h"

namespace standins {
namespace {

using namespace kit;

constexpr int kSortingOrder = 30'000;
constexpr float kSlideSeconds = 0.2f;
constexpr const char* kCast[] = {"🏡", "🌾", "🍞", "🚚", "🐉"};

Ref<ui::Canvas> CoverScreen(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossScenes();
    return kit::Screen(object, kSortingOrder);
}

/// A row of pictures that hop one after another.
void AddParade(ui::Box& stage) {
    auto& row = CenteredRow(stage, kGap);
    std::vector<Ref<ui::Image>> cast;
    for (const char* picture : kCast) cast.emplace_back(Icon(row, picture, 140));
    const auto hop = [cast](float progress) {
        for (float lag = 0; const auto& actor : cast) {
            actor->SetAnchoredPosition({0, 50 * std::max(std::sin(2 * engine::kPi * (progress - lag)), 0.f)});
            lag += 0.12f;
        }
    };
    row.Node().Add<engine::AnimationPlayer>(engine::AnimationClip(1.1f, hop).Loop());
}

} // namespace

Task<bool> PlayTestVideo() {
    const Ref<ui::Canvas> screen = CoverScreen("TestVideo");
    Wallpaper(screen, palette::kRare).CatchTouches();

    auto& top = Row(screen).DockTop(kMargin);
    Tag(top, Tone::Premium, "standin_test_ad");
    Spacer(top);
    const Promise<> closed;
    CloseButton(top).onClick.Add([closed] { closed.Set(); });

    auto& middle = Column(screen, 2 * kGap).Width(920).Pin(anchor::kCenter);
    AddParade(Panel(middle).Height(520).Centered());
    OnDark(Title(middle, "standin_ad_title"));
    OnDark(Paragraph(middle, "standin_ad_text"));

    auto& bottom = Column(screen).DockBottom(3 * kMargin);
    const Ref<ui::Text> countdown = OnDark(Label(bottom, "standin_ad_countdown"));
    const Ref<ui::Image> progress = Bar(bottom);

    for (float played = 0; played < kVideoSeconds && screen && !closed.IsDone(); played += Time::UnscaledDelta()) {
        countdown->SetArgs(CeilToInt(kVideoSeconds - played));
        progress->SetFillAmount(played / kVideoSeconds);
        co_await NextFrame();
    }
    if (!screen) co_return false;
    screen->Node().Destroy();
    co_return !closed.IsDone();
}

Task<bool> AskToBuy(PurchaseOffer offer) {
    const Ref<ui::Canvas> screen = CoverScreen("TestPurchase");
    auto& backdrop = Backdrop(Stack(screen));
    const DialogParts sheet = Sheet(Stack(screen), "standin_test_purchase", Tone::Premium);
    sheet.frame.Node().Add<engine::AnimationPlayer>(
        engine::AnimationClip(kSlideSeconds)
            .Move(sheet.frame, {0, -700, 0}, sheet.frame.Node().Offset(), Curve::EaseOut()));

    auto& product = Card(sheet.body).Row(kGap);
    Icon(product, offer.icon, kLargeIcon);
    Heading(product, offer.title).Left().Grow();
    Title(product).SetText(offer.price);
    Paragraph(sheet.body, "standin_purchase_text");

    auto& choices = Row(sheet.body);
    auto& cancel = Button(choices, Tone::Inform, "standin_cancel").Grow();
    auto& buy = Button(choices, Tone::Confirm, "standin_buy").Grow();

    const Promise<bool> choice;
    for (ui::Button* button : {&buy, &cancel, &sheet.close, &backdrop}) {
        button->onClick.Add([choice, bought = button == &buy] { choice.Set(bought); });
    }
    const bool bought = co_await choice.GetTask();
    if (screen) screen->Node().Destroy();
    co_return bought;
}

} // namespace standins
