/*
 * Supplies the templates for what can be collected, namely currencies, the hourglass and chests,
 * and the list that describes the grades of chest. Currencies and the hourglass float above a
 * still shadow. A locked chest is breakable and names the unlocked chest as what it opens into.
 * The chest pieces get only an empty root or a spawner here; the models come from the templates in
 * LootboxInfo.
 */
#include "engine/animation/animator.h"
#include "minigame/model/drops/currency_drop.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/lootboxes/board_lootboxes.h"
#include "minigame/model/lootboxes/lootbox_info.h"
#include "minigame/ui/markers/templates.h"
#include "minigame/ui/models/items.h"
#include "minigame/ui/pieces/piece_parts.h"

namespace Emberfold {
namespace {

using kit::ShapeBuilder;
using namespace kit::world;

// The health table is the one for rocks, so changing it changes the chests as well.
constexpr Toughness kChains{"health_rock", ParticleEffectType::SmokeBig, SoundType::RockBreak};

void AddFloatingShape(SceneObject& parent, const std::string& name, const ShapeBuilder::Drawing& draw) {
    AddShape(parent, "Drop shadow", [](ShapeBuilder& shape) { shape.Shadow({0, 0.04f, -0.1f}, {0.65f, 0.5f}); });
    // Only the shape's own node bobs. The shadow is its sibling and stays on the ground.
    Bob(AddShape(parent, name, draw).Node());
}

/// Without a fixed amount it is worth some seconds of income.
PieceTemplate CurrencyPiece(ContentType type, CurrencyType currency, std::optional<int> amount,
                            ParticleEffectType effect, ShapeBuilder::Drawing draw) {
    // The template outlives this call, so everything it uses is captured by copy.
    return {type, Cells(1, 1), [=](SceneObject& piece) {
                AddFloatingShape(piece, engine::EnumName(type), draw);
                auto& drop = piece.Add<CurrencyDrop>();
                drop._currencyType = currency;
                // Scales with an amount of 8 give a fixed reward of 8 and send 8 pieces flying.
                // Coins have no amount, so the reward isn't fixed, the amount is 0 and 6 pieces
                // fly.
                drop._fixedReward = amount.has_value();
                drop._fixedAmount = amount.value_or(0);
                drop._particleEffect = effect;
                drop._flyingCount = amount.value_or(6);
            }};
}

void DressHourglass(SceneObject& piece) {
    auto& hourglass = piece.Add<TimeskipDrop>();
    // The appearing clip scales this root, while the bobbing moves a child of it, so the two
    // animations don't write to the same node.
    hourglass._gfx = AddGraphics(piece);
    AddFloatingShape(*hourglass._gfx, "Hourglass", models::Hourglass);
    // Has to match the name of the second state below. The first state has no clip.
    hourglass._initTriggerName = "appear";
    hourglass._animator = piece.Add<engine::Animator>().State("rest").State(
        "appear", engine::AnimationClip(0.4f).Scale(*hourglass._gfx, Curve::Overshoot()));
    AddMarker<TimeskipMarkerSpawner>(hourglass, BuildTimeskipMarker, hourglass._gfx);
}

PieceTemplate LockedChest(ContentType type, LootboxType grade) {
    return {type, Cells(1, 1), [=](SceneObject& piece) {
                auto& chest = piece.Add<LockedLootbox>();
                chest._lootboxType = grade;
                chest._gfxRoot = AddGraphics(piece);
                // The root must exist by now, since the flinch animation and the health marker are
                // tied to it.
                chest._destructable = MakeBreakable(piece, *chest._gfxRoot, kChains);
                // Whatever its grade, a locked chest opens into this one type, so the grade isn't
                // told by the content type.
                chest._openedTemplate = ContentType::UnlockedLootbox;
            }};
}

PieceTemplate ChestDrop(ContentType type, LootboxType grade) {
    // The piece has no model or graphics root, just the spawner and the grade it is to use.
    return {type, Cells(1, 1), [=](SceneObject& piece) { piece.Add<UnlockedLootboxSpawner>()._lootboxType = grade; }};
}

// The grade's name ends up in the mesh names and the art paths, so renaming an enum member also
// means renaming its files. Wooden, for instance, leads to emberfold/art/chest_wooden_upper.svg.
LootboxInfo Grade(LootboxType type, Color wood, Color band) {
    const std::string name = engine::EnumName(type);
    // Returns a template that draws the chest when it is applied, not now. Both lambdas copy what
    // they capture, as the locals of Grade are gone by then.
    const auto model = [=](bool locked) -> Template<engine::MeshRenderer> {
        return [=](engine::MeshRenderer& renderer) {
            renderer._mesh = kit::SharedMesh(Format("Chest {0} {1}", name, locked),
                                             [&](ShapeBuilder& shape) { models::Chest(shape, wood, band, locked); });
        };
    };
    const std::string art = "emberfold/art/chest_" + engine::ToLower(name);
    return {type, name, model(true), model(false), art + "_upper.svg", art + "_lower.svg", art + ".svg"};
}

} // namespace

std::vector<LootboxInfo> LootboxInfo::LoadAll() {
    using enum LootboxType;
    // Seven grades are described, though only the first three have board pieces of their own
    // below.
    return {Grade(Wooden, kWood, kTimber),  Grade(Iron, kSoil, kDarkStone), Grade(Forged, kAsphalt, kFire),
            Grade(Silver, kGlass, kSteel),  Grade(Golden, kOrange, kWheat), Grade(Royal, kRed, kGold),
            Grade(Mythical, kPurple, kTeal)};
}

void AddTreasurePieces(std::vector<PieceTemplate>& pieces) {
    pieces.insert(
        pieces.end(),
        {
            CurrencyPiece(ContentType::Coin, CurrencyType::Gold, std::nullopt, ParticleEffectType::CoinTap,
                          models::Coin),
            CurrencyPiece(ContentType::Scales, CurrencyType::Scales, 8, ParticleEffectType::ScalesTap, models::Scale),
            CurrencyPiece(ContentType::Crystal, CurrencyType::Crystals, 5, ParticleEffectType::CrystalTap,
                          models::Crystal),
            {ContentType::TimeSkip, Cells(1, 1), DressHourglass},
            {ContentType::UnlockedLootbox, Cells(1, 1),
             [](SceneObject& piece) { piece.Add<UnlockedLootbox>()._gfxRoot = AddGraphics(piece); }},
            LockedChest(ContentType::LockedLootbox, LootboxType::Wooden),
            LockedChest(ContentType::WoodenLockedLootbox, LootboxType::Wooden),
            LockedChest(ContentType::IronLockedLootbox, LootboxType::Iron),
            LockedChest(ContentType::ForgedLockedLootbox, LootboxType::Forged),
            ChestDrop(ContentType::WoodenUnlockedLootbox, LootboxType::Wooden),
            ChestDrop(ContentType::IronUnlockedLootbox, LootboxType::Iron),
            ChestDrop(ContentType::ForgedUnlockedLootbox, LootboxType::Forged),
        });
}

} // namespace Emberfold
