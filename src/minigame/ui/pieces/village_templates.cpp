/*
 * Supplies the templates for houses, plants, rocks, cliffs and the scenery around them. Breakable
 * and Scenery both draw one model per biome over the middle of the footprint; Breakable then adds
 * health, and drops if there are any. Houses choose their look from their position, so a piece has
 * to be in place on the board before it is dressed.
 */
#include "minigame/ui/models/buildings.h"
#include "minigame/ui/pieces/piece_parts.h"

namespace Emberfold {
namespace {

using kit::ShapeBuilder;
using models::Land;
using Drops = std::vector<Dropper::Unit>;

constexpr Toughness kHouse{"health_house", ParticleEffectType::HouseBlast, SoundType::HouseBreak};
constexpr Toughness kPlant{"health_plant", ParticleEffectType::Smoke, SoundType::TreeBreak};
constexpr Toughness kRock{"health_rock", ParticleEffectType::SmokeBig, SoundType::RockBreak};

void AddDrops(Destructable& destructable, const Drops& drops) {
    // Without drops the piece gets no Dropper at all, which is the case for bushes and most rocks
    // and trees.
    if (drops.empty()) return;
    auto& dropper = destructable.Node().Add<Dropper>();
    dropper._destructable = destructable;
    dropper._units = drops;
    dropper._predefineSpawnAngle = Angle::Forward;
}

// Adds no Destructable, so what is built with this has no health. The type's name also names the
// mesh.
PieceTemplate Scenery(ContentType type, GridPoints footprint, LandDrawing draw) {
    return {type, std::move(footprint),
            [=](SceneObject& piece) { AddBiomeShape(AddGraphics(piece), engine::EnumName(type), draw); }};
}

PieceTemplate Breakable(ContentType type, GridPoints footprint, LandDrawing draw, Toughness toughness,
                        Drops drops = {}) {
    return {type, std::move(footprint), [=](SceneObject& piece) {
                // This one node holds the models of all biomes and goes to MakeBreakable as well,
                // so whichever model shows is the one that flinches.
                SceneObject& graphics = AddGraphics(piece);
                AddBiomeShape(graphics, engine::EnumName(type), draw);
                AddDrops(MakeBreakable(piece, graphics, toughness), drops);
            }};
}

/// Its shape and the colour of its roof depend on where it stands, so that a village looks the same at every visit.
PieceTemplate VillageHouse(Drops drops) {
    return {ContentType::HouseNoTimeSkip, Cells(1, 1), [=](SceneObject& piece) {
                // The cell is the seed, so the same cell yields the same style again. Styles below
                // 3 are cottages and the others huts, and the remainder picks the roof: style 4 is
                // a hut with land.roofs[1].
                const int style = Random(std::hash<Vec2i>()(WorldToGrid(piece.Position()))).Range(0, 6);
                SceneObject& graphics = AddGraphics(piece);
                // The style is part of the name because it changes the mesh. AddBiomeShape adds
                // the biome, on which the roof colours depend.
                AddBiomeShape(graphics, Format("House {0}", style), [&](ShapeBuilder& shape, const Land& land) {
                    (style < 3 ? models::Cottage : models::Hut)(shape, land.roofs[style % 3]);
                });
                AddDrops(MakeBreakable(piece, graphics, kHouse), drops);
            }};
}

// Binds a size to the drawing. It should equal the footprint passed beside it, or the rocks won't
// match the cells they block.
LandDrawing OutcropOf(int width, int length) {
    return [=](ShapeBuilder& shape, const Land& land) { models::Outcrop(shape, land, {width, length}); };
}

// Takes the length once for both the footprint and the model. The piece's own cell is the near
// end: a length of 6 covers rows 0 to 5, and the model is centred at 2.5.
PieceTemplate Cliff(ContentType type, int length) {
    return Scenery(type, Cells(1, length),
                   [=](ShapeBuilder& shape, const Land& land) { models::Ridge(shape, land, length); });
}

} // namespace

void AddVillagePieces(std::vector<PieceTemplate>& pieces) {
    using enum ContentType;
    const GridPoints one = Cells(1, 1);
    // Ignores the land, so this roof is wheat-coloured in every biome.
    const auto thatched = [](ShapeBuilder& shape, const Land&) { models::Cottage(shape, kit::world::kWheat); };
    // Only the 3 by 3 rock is centred on its own cell; the other footprints begin at theirs, which
    // matters when placing them in a level.
    pieces.insert(
        pieces.end(),
        {
            VillageHouse({{7, Coin}, {3}}),
            Breakable(HouseTutorial, one, thatched, kHouse, {{1, Coin}}),
            // An hourglass doubles with the level of its house, so only the weakest houses should be of this kind.
            Breakable(House, one, models::ClockHouse, kHouse, {{6, Coin}, {4, TimeSkip}}),
            Breakable(HouseScales, one, models::ScalesHouse, kHouse, {{1, Scales}}),
            Breakable(MansionScales, Cells(2, 2), models::Mansion, kHouse,
                      {{5, Scales}, {4, WoodenUnlockedLootbox}, {1, IronUnlockedLootbox}}),
            Breakable(TowerCrystals, one, models::CrystalTower, kRock, {{1, Crystal}}),
            Breakable(BastionCrystals, Cells(2, 2), models::CrystalFort, kRock,
                      {{8, Crystal}, {1, ForgedUnlockedLootbox}}),

            Breakable(Bush1x1V1, one, models::Bush, kPlant),
            Breakable(Bush1x1V2, one, models::BerryBush, kPlant),
            Breakable(Tree1x1V1, one, models::Pine, kPlant),
            Breakable(Tree1x2V1, Cells(1, 2), models::PinePair, kPlant),
            Breakable(Tree2x2V1, Cells(2, 2), models::Oak, kPlant, {{1, Coin}, {2}}),
            Breakable(Rock1x1V1, one, models::Boulder, kRock),
            Breakable(Rock1x1V2, one, models::Stones, kRock),
            Breakable(Rock2x1V1, Cells(2, 1), OutcropOf(2, 1), kRock),
            Breakable(Rock2x3V1, Cells(2, 3), OutcropOf(2, 3), kRock, {{1, Crystal}, {2}}),
            Breakable(Rock3x3V1, CellsAround(3, 3), OutcropOf(3, 3), kRock, {{1, Crystal}, {1}}),

            Cliff(ImmortalRock1x1, 1),
            Cliff(ImmortalRock1x3, 3),
            Cliff(ImmortalRock1x6, 6),
            Cliff(ImmortalRock1x10, 10),
            Scenery(Filler3x4L, Cells(3, 4), models::Pond),
            Scenery(Filler3x4R, Cells(3, 4), models::Farm),
            Scenery(RoadMapSpawner, one, models::Signpost),
        });
}

} // namespace Emberfold
