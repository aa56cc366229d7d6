/*
 * Supplies the templates for the den, the bastion, the side castle, both gates in their closed and
 * opened states, and the walls beside them. A closed gate is breakable and names the content type
 * of its opened form, which is a separate template with the same footprint and a broken gatehouse
 * of the same height. Bastions and side castles share the roofs and banners that take an order's
 * colour. The opened gates carry no health; they hold the places for the camp's next position or
 * the closing animation.
 */
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/mines/mine_graphics.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/markers/templates.h"
#include "minigame/ui/models/buildings.h"
#include "minigame/ui/pieces/piece_parts.h"

namespace Emberfold {
namespace {

using kit::ShapeBuilder;
using namespace kit::world;

// Castles and gates break with the same blast and sound and differ only in the table their health
// comes from.
constexpr Toughness kCastle{"health_castle", ParticleEffectType::CastleBlast, SoundType::CastleBreak};
constexpr Toughness kGate{"health_gate", ParticleEffectType::CastleBlast, SoundType::CastleBreak};
// Closed and broken gatehouses take their height from here, so a gate doesn't change size when it
// falls.
constexpr float kGateHeight = 1.9f, kFinalGateHeight = 2.7f;
// Relative to the gate. The passage footprint has a single row, so the keep stands outside the
// cells the gate claims.
const Vec3 kKeepPosition{0, 0, 5.6f};

// An order that is missing here gets no material in AddOrderColors. Red occurs twice, for the
// starting village and the bull order.
constexpr std::pair<CardType, Color> kOrderColors[] = {
    {CardType::StartingWillageIncome, kRed}, {CardType::CrowOrderIncome, kAsphalt},
    {CardType::DeerOrderIncome, kAutumn},    {CardType::BadgerOrderIncome, kTimber},
    {CardType::FrogOrderIncome, kGreen},     {CardType::BullOrderIncome, kRed},
    {CardType::SnakeOrderIncome, kTeal},     {CardType::KrakenOrderIncome, kPurple},
    {CardType::WhaleOrderIncome, kBlue},
};

/// Roofs in the order's colour, and a banner on whichever side faces the camera.
MineGraphics& AddOrderColors(SceneObject& graphics, const std::string& name, const ShapeBuilder::Drawing& roofs,
                             Vec3 bannerTop) {
    // The caller has to link the result: the bastion sets its _mine, while the side castle lists
    // it in its MineContainer.
    auto& colors = graphics.Add<MineGraphics>();
    for (const auto& [order, color] : kOrderColors)
        colors._orderMaterials.push_back({order, engine::Material::Lit(color)});
    colors._meshRenderers.emplace_back(AddShape(graphics, name, roofs));
    // The offset is turned along with the banner. A top of {0, 3.3, -1.4} ends up 1.4 to one side
    // at 90 degrees and 1.4 to the other at 270, both still 3.3 high.
    for (const float yaw : {90.f, 270.f}) {
        auto& banner = AddShape(graphics, "Banner", models::Banner, Euler(0, yaw, 0) * bannerTop);
        colors._meshRenderers.emplace_back(banner);
        // Both banners are built and take the order's colour; this list is what lets one of them
        // be hidden.
        colors._toCull.emplace_back(banner.Node().SetLocalRotation(Euler(0, yaw, 0)));
    }
    return colors;
}

// The right panel is the same for both mines, so only the left one is passed in. AddMarker returns
// the spawner, which allows setting it in the same statement.
Mine& AddMine(SceneObject& piece, void (*buildLeftMarker)(MineUI&)) {
    auto& mine = piece.Add<Mine>();
    AddMarker<MineUISpawner>(mine, BuildRightMineUI)._leftUiTemplate = buildLeftMarker;
    return mine;
}

void DressDen(SceneObject& piece) {
    // It stands on the left facing the board, and its cave should still open towards the camera.
    AddBiomeShape(AddGraphics(piece).SetLocalRotation(Euler(0, -90, 0)), "Den", models::Den);
    Mine& den = AddMine(piece, BuildDenUI);
    // The den starts out activated and automated, whereas a bastion's mine keeps the defaults of
    // its data.
    den._main = den._data.Activated = den._data.Automated = true;
}

void DressBastion(SceneObject& piece) {
    SceneObject& graphics = AddGraphics(piece);
    AddShape(graphics, "Bastion", models::BastionWalls);
    // The right side of an assignment is evaluated first, so the mine is on the piece before its
    // roofs and banners are made.
    AddOrderColors(graphics, "Bastion roofs", models::BastionRoofs, {0, 3.3f, -1.4f})._mine =
        AddMine(piece, BuildLeftMineUI);
}

void DressSideCastle(SceneObject& piece) {
    SceneObject& graphics = AddGraphics(piece);
    AddShape(graphics, "Castle", models::CastleWalls);
    auto& castle = piece.Add<MineContainer>();
    castle._mineGraphics = {AddOrderColors(graphics, "Castle roofs", models::CastleRoofs, {0, 3, -1.02f})};
    castle._destructable = MakeBreakable(piece, graphics, kCastle);
}

SceneObject& AddGatehouse(SceneObject& piece, bool final, bool broken) {
    SceneObject& graphics = AddGraphics(piece);
    // Both flags go into the name, as each of the four combinations is a different mesh.
    AddShape(graphics, Format("Gatehouse {0} {1}", final, broken), [&](ShapeBuilder& shape) {
        models::Gatehouse(shape, final ? kRed : kBlue, final ? kFinalGateHeight : kGateHeight, broken);
    });
    return graphics;
}

/// Returns the princess on its battlements.
SceneObject& AddKeep(SceneObject& piece) {
    // The keep and the princess hang on the piece and not on the gatehouse's graphics, so they
    // stay still when the gate flinches under a blow.
    AddShape(piece, "Keep", models::Keep, kKeepPosition);
    return AddShape(piece, "Princess", models::Princess, kKeepPosition + Vec3(1.5f, 3.2f, 0))
        .Node()
        .SetLocalScale(1.3f);
}

void DressGate(SceneObject& piece) {
    auto& gate = piece.Add<Gate>();
    gate._destructable = MakeBreakable(piece, AddGatehouse(piece, false, false), kGate);
    // The opened gate has the same three cells, so it fits where this one stood.
    gate._openedTemplate = ContentType::GateOpened;
}

/// The camp moves into the three rows beyond it, which a level must leave free.
void DressOpenedGate(SceneObject& piece) {
    AddGatehouse(piece, false, true);
    auto& gate = piece.Add<GateOpened>();
    // These children are empty and only mark places. They are relative to the gate, so they hold
    // wherever a level puts it.
    gate._stratMinePosition = piece.AddChild("Den").SetLocalPosition({-6, 0, 4});
    gate._eggSpawnerPosition = piece.AddChild("Nest").SetLocalPosition({0, 0, 4});
    gate._spellSourcePosition = piece.AddChild("Spell").SetLocalPosition({6, 0, 4});
    AddMarker<OpenedGateUISpawner>(gate, BuildOpenedGateUI);
}

void DressFinalGate(SceneObject& piece) {
    AddKeep(piece);
    auto& gate = piece.Add<GigaGate>();
    gate._destructable = MakeBreakable(piece, AddGatehouse(piece, true, false), kGate);
    gate._openedTemplate = ContentType::GigaGateOpened;
}

/// Fireworks go up, and the princess is off to the next castle.
void DressOpenedFinalGate(SceneObject& piece) {
    AddGatehouse(piece, true, true);
    SceneObject& princess = AddKeep(piece);
    // Read back from the node, so that the flight begins exactly where AddKeep placed her.
    const Vec3 perch = princess.LocalPosition();

    auto& gate = piece.Add<GigaGateOpened>();
    gate._animations = {piece.Add<engine::AnimationPlayer>()};
    // She spins three full turns during the clip, but the curve holds her on the perch for the
    // first 0.35 of it, about 0.77 seconds. From {1.5, 3.2, 5.6} she ends at {15.5, 19.2, 11.6}.
    gate._animationClip = engine::AnimationClip(2.2f)
                              .Move(princess, perch, perch + Vec3(14, 16, 6), {{0, 0}, {0.35f, 0}, {1, 1}})
                              .Turn(princess, {}, {0, 1080, 0})
                              .OnEnter(SoundAnimationPlayer{SoundType::Victory});
    // Pairs of a time and a sideways offset. The last, at 1.45, still falls within the clip's 2.2
    // seconds. The first spells out std::pair to settle the type of the others.
    for (const auto& [time, x] : {std::pair(0.1f, -4.f), {0.55f, 4.f}, {1.f, -1.5f}, {1.45f, 2.5f}}) {
        auto& firework = piece.Add<Effects::EffectOrigin>();
        firework._origin = piece.AddChild("Firework").SetLocalPosition({x, 7, 2});
        firework._effectType = ParticleEffectType::CardUp;
        gate._animationClip.At(time, engine::Weakly(&firework, &Effects::EffectOrigin::Play));
    }
    AddMarker<GigaGateOpenedUISpawner>(gate, BuildGigaGateOpenedUI);
}

// The footprint is centred on the piece's own cell, so the wall can hang on the piece directly
// without AddGraphics.
PieceTemplate WallPiece(ContentType type, float height) {
    return {type, CellsAround(3, 1), [=](SceneObject& piece) {
                AddShape(piece, engine::EnumName(type), [&](ShapeBuilder& shape) { models::Wall(shape, height); });
            }};
}

} // namespace

void AddCastlePieces(std::vector<PieceTemplate>& pieces) {
    // Both are odd in width and length, which makes their middle the piece's own cell. Closed and
    // opened gates must keep sharing the passage.
    const GridPoints yard = CellsAround(3, 3), passage = CellsAround(3, 1);
    pieces.insert(pieces.end(), {
                                    {ContentType::StartMine, yard, DressDen},
                                    {ContentType::Mine, yard, DressBastion},
                                    {ContentType::MineContainer, yard, DressSideCastle},
                                    {ContentType::Gate, passage, DressGate},
                                    {ContentType::GateOpened, passage, DressOpenedGate},
                                    {ContentType::GigaGate, passage, DressFinalGate},
                                    {ContentType::GigaGateOpened, passage, DressOpenedFinalGate},
                                    WallPiece(ContentType::GateFiller, 1.3f),
                                    WallPiece(ContentType::GigaGateFiller, 2),
                                });
}

} // namespace Emberfold
