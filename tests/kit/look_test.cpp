#include "kit/kit.h"
#include "support/screen_test.h"

namespace {

using kit::Tone;

void BuildGood(ui::Box& row, Sprite icon, const char* name, const char* stock, bool chosen) {
    auto& card = kit::CardButton(row).Grow().Column(2);
    kit::Icon(card, std::move(icon), 128);
    kit::Label(card, name);
    kit::Caption(card, stock);
    if (chosen) kit::Selection(card);
}

void BuildEveryWidget(Component& root) {
    auto& screen = kit::Screen(root.Node(), 0);
    auto& wallet = kit::Pill(screen).Pin(kit::anchor::kTopLeft, {32, -32}).Padding(12, 8);
    kit::Icon(wallet, "🪙", 72);
    kit::OnDark(kit::Heading(wallet, "12.4<size=70%>K</size>"));
    kit::RoundButton(wallet, Tone::Confirm, kit::icons::kPlus, 72);
    kit::RoundButton(screen, Tone::Night, "⚙️").Pin(kit::anchor::kTopRight, {-32, -20});

    const auto dialog = kit::Sheet(kit::Stack(screen), "Bakery");
    kit::Tag(dialog.header, Tone::Night, "Level 2");
    auto& energy = kit::Row(dialog.body);
    kit::Icon(energy, "⚡", kit::kSmallIcon);
    kit::Bar(energy).SetFillAmount(0.8f);
    kit::Label(energy, "48/60");
    kit::Spinner(energy, kit::palette::kInform, 56);

    auto& goods = kit::Row(dialog.body);
    BuildGood(goods, "🍞", "Bread", "have 6", true);
    BuildGood(goods, "🥐", "Pastry", "have <color=red>0</color>", false);
    BuildGood(goods, "🎂", "Cake", "⭐ Level 4", false);

    auto& tabs = kit::Tabs(dialog.body);
    kit::Tab(tabs, "Goods", "📦").SetIsOn(true);
    kit::Tab(tabs, "Orders", "🚚");
    auto& list = kit::List(dialog.body, kit::kSmallGap).MaxHeight(380).Content();
    kit::Switch(kit::Setting(list, "🔔", "Sounds")).SetIsOn(true);
    kit::Slider(kit::Setting(list, "🎵", "Music")).SetValue(0.6f);
    kit::Field(list, "Your name");

    auto& actions = kit::Row(dialog.body);
    kit::Badge(kit::Button(actions, Tone::Confirm, "Craft").Grow());
    kit::Button(actions, Tone::Confirm, "×5").Grow().SetInteractable(false);
    kit::Button(actions, Tone::Premium, kit::icons::kPlay, "Refill").Grow();
}

} // namespace

using KitLook = ScreenTest;

TEST_F(KitLook, ATownAndEveryWidget) {
    Template<Component>(BuildEveryWidget).Instantiate();
    Look("kit");
}
