/*
 * Holds the steps that the templates share: footprints, models placed over them, biome variants,
 * signs, and the components of a breakable piece. What depends on a piece's size is read from its
 * CellConfiguration, so the footprint has to be there before AddGraphics or MakeBreakable is
 * called.
 */
#include "minigame/ui/pieces/piece_parts.h"

#include "minigame/ui/effects/biomes.h"
#include "minigame/ui/effects/impacts.h"
#include "minigame/ui/markers/templates.h"

namespace Emberfold {
namespace {

const GridPoints& FootprintOf(const SceneObject& piece) {
    return piece.Get<CellConfiguration>()->_configuration;
}

} // namespace

// Goes row by row: in Cells(2, 3) the fourth cell is {1, 1}. The first and last cells are opposite
// corners, which AddGraphics relies on.
GridPoints Cells(int width, int length) {
    GridPoints cells;
    for (int i = 0; i < width * length; ++i) cells.emplace_back(i % width, i / width);
    return cells;
}

GridPoints CellsAround(int width, int length) {
    GridPoints cells = Cells(width, length);
    // Whole division: a width of 3 gives -1 to 1, but a width of 2 gives -1 and 0, off centre.
    for (Vec2i& cell : cells) cell -= Vec2i(width / 2, length / 2);
    return cells;
}

SceneObject& AddGraphics(SceneObject& piece) {
    // For Cells(2, 3) this is {0.5, 1} cells. The footprint must not be empty.
    const Vec2 middle = Vec2(FootprintOf(piece).front() + FootprintOf(piece).back()) / 2.f * GridExtentions::kCellSize;
    return piece.AddChild("Graphics").SetLocalPosition({middle.x, 0, middle.y});
}

engine::MeshRenderer& AddShape(SceneObject& parent, const std::string& name, const kit::ShapeBuilder::Drawing& draw,
                               Vec3 position) {
    // The name identifies the shared mesh, so different drawings need different names.
    return kit::AddModel(parent, kit::SharedMesh("Emberfold " + name, draw), position);
}

void AddBiomeShape(SceneObject& parent, const std::string& name, const LandDrawing& draw) {
    auto& switcher = parent.Add<BiomeGraphicsSwitcher>();
    for (const auto& biome : engine::EnumMembers<BiomeType>()) {
        const auto inBiome = [&](kit::ShapeBuilder& shape) { draw(shape, models::Land::Of(biome.value)); };
        switcher._units.push_back({biome.value, AddShape(parent, name + std::string(biome.name), inBiome).Node()});
    }
}

SceneObject& AddSign(SceneObject& parent, const std::string& name, const kit::ShapeBuilder::Drawing& draw, bool onTop) {
    auto& sign = AddShape(parent, name, draw);
    sign._material = engine::Material::Transparent();
    sign._material->alwaysOnTop = onTop;
    return sign.Node();
}

void Bob(SceneObject& graphics) {
    // Moves from the parent's origin and back, so an offset set on the node itself would be lost.
    graphics.Add<engine::AnimationPlayer>(
        engine::AnimationClip(1.6f).Move(graphics, {}, {0, 0.35f, 0}, {{0, 0}, {0.5f, 1}, {1, 0}}).Loop());
}

Destructable& MakeBreakable(SceneObject& piece, SceneObject& graphics, const Toughness& toughness) {
    auto& destructable = piece.Add<Destructable>();
    destructable._statCatalog = {CashedTable::Load(toughness.healthTable)};
    destructable._damagablePoints = FootprintOf(piece);
    destructable._onDestroyEffect = toughness.blast;
    destructable._onDestroySound = toughness.sound;
    AddMarker<DestructableUISpawner>(destructable, BuildDestructableUI, graphics);

    // The larger the piece, the less it gives.
    const float give = 0.12f / std::sqrt(static_cast<float>(FootprintOf(piece).size()));
    auto& flinch = piece.Add<ImpactReceiverAnimation>();
    flinch._animation = graphics.Add<engine::AnimationPlayer>();
    // On 9 cells the give is 0.04: the graphics shrink to 0.96, spring to 1.02 and settle at 1.
    flinch._clip =
        engine::AnimationClip(0.28f).Scale(graphics, {{0, 1}, {0.3f, 1 - give}, {0.65f, 1 + give / 2}, {1, 1}});
    flinch._blend = 0;

    auto& burn = piece.Add<ImpactReceiverEffect>();
    burn._effect = ParticleEffectType::Flame;
    burn._source = graphics;
    burn._keepHorizontal = true;
    return destructable;
}

} // namespace Emberfold
