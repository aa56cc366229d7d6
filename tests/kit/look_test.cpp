/*
 * Builds a small 3D town and, with it, a screen filled with the kit's widgets, then takes one look
 * at both under the name "kit". Each part is a plain function that fills a root component and is
 * instantiated through a Template. The test has no expectations of its own; the sample texts and
 * values serve only the picture.
 */
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "kit/kit.h"
#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"
#include "support/screen_test.h"

namespace {

using kit::Tone;

void BuildTown(Component& root) {
    using namespace kit::world;
    auto& camera = root.Node().AddChild().Add<engine::Camera>();
    camera._fieldOfView = 35;
    camera._clearColor = kit::palette::kFog;
    // The rotation has to be set first, because the position is reckoned from Forward(): 400 units
    // back from (-42, 0, -42), which puts that point on the camera's axis.
    camera.Node()
        .SetLocalRotation(Euler(42, 45, 0))
        .SetLocalPosition(Vec3(-42, 0, -42) - camera.Node().Forward() * 400.f);

    kit::ShapeBuilder town;
    town.Box({0, -6, 0}, {110, 6, 110}, kGrass).Tile({0, 0.1f, 0}, {66, 66}, kPaving);
    const Color roofs[] = {kRed, kOrange, kTeal, kPurple, kBlue};
    // A fixed seed gives the same heights and tree positions on every run, so that pictures can be
    // compared.
    Random random(3);
    for (int cell = 0; cell < 9; ++cell) {
        // Cell 4 is the middle of the 3 by 3 grid and gets the tall house; the others are between
        // 8 and 14 high.
        const float height = cell == 4 ? 22 : random.Range(8.f, 14.f);
        // Whole-number division gives the row. Cell 5 becomes (1, 0, 0) and lands at (21, 0, 0).
        town.At(Vec3(cell % 3 - 1, 0, cell / 3 - 1) * 21.f, [&](kit::ShapeBuilder& house) {
            // The shadow lies at 0.3, just above the paving at 0.1, which would otherwise cover
            // it.
            house.BoxShadow({0, 0.3f, 0}, {12, 12}, 3).Box({}, {12, height, 12}, kPlaster);
            house.Pyramid({0, height, 0}, {15, 9, 15}, roofs[cell % 5]);
            // The wall stands 6 from the middle; at 6.1 the glass sits just in front of it instead
            // of inside.
            house.Around({}, 4,
                         [&](kit::ShapeBuilder& wall) { wall.Panel({0, height - 5.5f, -6.1f}, {3, 4}, kGlass); });
        });
    }
    town.Around({}, 26, [&](kit::ShapeBuilder& tree) {
        // Between 44 and 52 from the centre, clear of the corner houses, whose walls reach 27
        // along both axes, about 38 in all.
        const Vec3 foot{0, 0, random.Range(44.f, 52.f)};
        tree.Shadow(foot + Vec3(0, 0.3f, 0), {6, 6})
            .Cone(foot, 5, 11, kPine, 5)
            .Cone(foot + Vec3(0, 6, 0), 3.6f, 9, kLeaf, 5);
    });
    kit::AddModel(root.Node(), town.Build());

    auto& sparks = root.Node().AddChild().SetLocalPosition({0, 32, 0}).Add<engine::ParticleSystem>();
    sparks._playOnEnable = true;
    sparks._rate = 60;
    sparks._speed = {25, 45};
    sparks._size = {2, 3};
    sparks._spread = 70;
    sparks._colors = {kGold, kFire, kPink};
}

// The stock line may carry rich-text tags, as the red 0 of the pastry does.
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
    // Set by hand to match the label beside it: 48 of 60 is 0.8.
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
    // Switched off so that the picture shows a disabled button next to enabled ones.
    kit::Button(actions, Tone::Confirm, "×5").Grow().SetInteractable(false);
    kit::Button(actions, Tone::Premium, kit::icons::kPlay, "Refill").Grow();
}

} // namespace

using KitLook = ScreenTest;

TEST_F(KitLook, ATownAndEveryWidget) {
    Template<Component>(BuildTown).Instantiate();
    Template<Component>(BuildEveryWidget).Instantiate();
    Look("kit");
}
