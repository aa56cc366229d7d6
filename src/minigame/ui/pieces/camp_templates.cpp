/*
 * Supplies the templates for the dragon, its two kinds of egg, the nest and the spell tower.
 * AddCampPieces pairs a content type and a footprint with a dressing function, which later
 * receives a piece, adds the components and hangs the models on it. Dressing is mostly wiring: a
 * component is added first, and the ones that refer to it get the reference afterwards, so the
 * order of the lines matters. AddGraphics reads the footprint from the piece, so that must be set
 * before a dressing function runs.
 */
#include "engine/animation/animation_player.h"
#include "minigame/model/camera/camera_goal.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/eggs/auto_egg_spawner.h"
#include "minigame/model/eggs/egg.h"
#include "minigame/model/eggs/random_egg.h"
#include "minigame/model/eggs/random_egg_spawner.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/dragons/dragon_bodies.h"
#include "minigame/ui/markers/templates.h"
#include "minigame/ui/models/buildings.h"
#include "minigame/ui/models/items.h"
#include "minigame/ui/pieces/piece_parts.h"
#include "minigame/ui/services/notification_senders.h"

namespace Emberfold {
namespace {

using kit::ShapeBuilder;
using namespace kit::world;

void DressDragon(SceneObject& piece) {
    auto& dragon = piece.Add<Digger>();
    dragon._damager = piece.Add<Damager>();
    // The four steps along the grid's axes: forward, right, left and back.
    dragon._directions = {engine::kForward, engine::kRight, -engine::kRight, -engine::kForward};
    dragon._diggerStatCatalog = {CashedTable::Load("dragon_damage")};

    auto& body = piece.Add<DiggerGraphicsSpawner>();
    body._digger = dragon;
    // The root starts empty, as the bodies are handed over as templates. The marker follows this
    // same root.
    body._graphigsRoot = AddGraphics(piece);
    body._templates = DragonBodies();
    AddMarker<DragonUISpawner>(dragon, BuildDragonUI, body._graphigsRoot);
}

// Common to both eggs. The egg must already be on its piece, because everything here hangs from
// its node.
void DressEgg(FlyableEgg& egg, Color shell, Color spots, ParticleEffectType burst) {
    egg._gfx = AddGraphics(egg.Node());
    // The mesh is named after the shell alone. A second egg with this shell but other spots would
    // ask for the same shared mesh, so it would need a name of its own.
    SceneObject& model = AddShape(*egg._gfx, "Egg " + shell.ToHex(), [&](ShapeBuilder& shape) {
                             models::Egg(shape, shell, spots);
                         }).Node();
    // The shadow hangs on the piece and not on the graphics, so moving or turning the graphics
    // leaves it on the ground.
    AddShape(egg.Node(), "Egg shadow", [](ShapeBuilder& shape) { shape.Shadow({0.1f, 0.04f, 0}, {0.75f, 0.65f}); });
    // Half way, 0.5, is no lean at all, while 0 and 1 are 13 degrees to either side. The egg rocks
    // until 0.52 of the clip, about 0.78 of its 1.5 seconds, then rests. Starting and ending on
    // 0.5 keeps the loop from jumping.
    const Curve wobble{{0, 0.5f}, {0.1f, 1}, {0.25f, 0}, {0.4f, 0.85f}, {0.52f, 0.5f}, {1, 0.5f}};
    model.Add<engine::AnimationPlayer>(
        engine::AnimationClip(1.5f).Turn(model, {18, 0, -13}, {18, 0, 13}, wobble).Loop());

    egg._duration = 0.55f;
    egg._height = 7;
    egg._rotation = {90, 0, 0};
    egg._startEffect = ParticleEffectType::EggThrowing;
    egg._endEffect = ParticleEffectType::EggLanding;
    egg._onTap = burst;
    egg._startSound = SoundType::EggThrow;
    egg._endSound = SoundType::EggLand;
    egg._onTapSound = SoundType::Hatch;
}

void DressSurpriseEgg(SceneObject& piece) {
    auto& egg = piece.Add<RandomEgg>();
    DressEgg(egg, kGlass, kGold, ParticleEffectType::BlueEggTap);
    // The numbers add up to 10, so they stand to each other as 40, 40 and 20 percent.
    egg._chances = {{RandomEgg::DropType::Dragon, 4}, {RandomEgg::DropType::Gold, 4}, {RandomEgg::DropType::Scales, 2}};
    egg._minGold = 10;
    egg._maxGold = 30;
}

// Fills in what the nest's three spawners share. They need no common base, only these two field
// names. The zone is taken by value, so a caller can pass the same one again.
template <class Layer>
Layer& AddLayer(SceneObject& piece, SceneObject& spawnPoint, GridPoints zone) {
    auto& layer = piece.Add<Layer>();
    layer._spawnPoint = spawnPoint;
    layer._spawnZone = std::move(zone);
    return layer;
}

void DressNest(SceneObject& piece) {
    AddBiomeShape(AddGraphics(piece), "Nest", models::Nest);
    // The camera follows the camp as it moves forward, with the nest in the lower part of the screen.
    piece.AddChild("CameraGoal").SetLocalPosition({0, 0, 9}).Add<CameraGoal>();

    SceneObject& bowl = piece.AddChild("SpawnPoint").SetLocalPosition({0, 0.6f, 0});
    // Leaves out {0, 0}, the cell of the nest itself.
    const GridPoints zone{{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {2, 1}, {2, 0}};
    auto& shop = AddLayer<EggSpawner>(piece, bowl, zone);
    AddMarker<WaitingRewardsUISpawner>(shop, BuildWaitingRewardsUI);
    AddLayer<RandomEggSpawner>(piece, bowl, {{2, 0}, {2, 1}, {1, 0}, {2, -1}});

    auto& freeEggs = AddLayer<AutoEggSpawner>(piece, bowl, zone);
    // The free eggs refer to the shop's spawner, which therefore has to be added before them. The
    // delay below is seven minutes.
    freeEggs._eggSpawner = shop;
    freeEggs._spawnDelaySec = 420;
    AddMarker<AutoEggSpawnerUISpawner>(freeEggs, BuildAutoEggSpawnerUI);

    auto& reminder = piece.Add<AutoEggSpawnerNotificationSender>();
    reminder._autoEggSpawner = freeEggs;
    reminder._notification = {"The Nest is full", "Your eggs are ready to hatch.", "icon_small", "icon_large", 2};
}

Template<Component> AimCell(SceneObject& home, std::string name, Color color) {
    // The template is filled in after this function has returned, so the name and colour are
    // captured by copy.
    return {home, [=](Component& cell) {
                AddSign(
                    cell.Node(), name,
                    [&](ShapeBuilder& shape) {
                        models::CellFrame(shape.Tile({0, 0.06f, 0}, {1.7f, 1.7f}, color.WithAlpha(0.35f)), color);
                    },
                    true);
            }};
}

void DressSpellSource(SceneObject& piece) {
    AddBiomeShape(AddGraphics(piece), "SpellTower", models::SpellTower);

    auto& aim = piece.Add<SpellAimGraphics>();
    aim._worldAim = AddSign(piece, "Spell cursor", [](ShapeBuilder& shape) { models::Ring(shape, 0.8f, kPink); }, true);
    // The cursor starts hidden.
    aim._worldAim->SetActive(false);
    aim._avalable._template = AimCell(piece, "Aim hit", kPink);
    aim._dontAvalable._template = AimCell(piece, "Aim miss", kSnow.WithAlpha(0.6f));
    aim._cannotAttack._template = AimCell(piece, "Aim blocked", kIron);

    auto& caster = piece.Add<SpellCaster>();
    // Only a cast changes the tower's record by itself, so the tower sounds as it asks for the board to be saved.
    SoundOn(caster.DataUpdated, piece, SoundType::Spell);
    // It can be cast wherever it touches open ground.
    caster._checker = {{}, CellsAround(3, 3), CellsAround(3, 3)};
    // The same nine offsets, {-1, -1} to {1, 1}, serve the check above and the attack, so change
    // them together.
    caster._attack = {{}, CellsAround(3, 3), ParticleEffectType::Beam};
    caster._aimGraphics = aim;
    // The caster keeps this spawner itself. It gets just a template here, without the piece and
    // the node to follow that AddMarker would set.
    caster._aimMarkerSpawner = piece.Add<SpellAimMarkerSpawner>();
    caster._aimMarkerSpawner->_template = BuildSpellAimMarker;
    AddMarker<SpellCasterMarkerSpawner>(caster, BuildSpellCasterMarker);
}

} // namespace

void AddCampPieces(std::vector<PieceTemplate>& pieces) {
    // With one cell the footprint's middle is {0, 0}, so AddGraphics puts the models right at the
    // piece's origin.
    const GridPoints one = Cells(1, 1);
    pieces.insert(
        pieces.end(),
        {
            {ContentType::Dragon, one, DressDragon},
            {ContentType::EggDragon, one,
             [](SceneObject& piece) { DressEgg(piece.Add<Egg>(), kPlaster, kFire, ParticleEffectType::OrangeEggTap); }},
            {ContentType::EggSurprize, one, DressSurpriseEgg},
            {ContentType::EggSpawner, one, DressNest},
            {ContentType::SpellSource, one, DressSpellSource},
        });
}

} // namespace Emberfold
