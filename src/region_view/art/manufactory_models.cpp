/*
 * Fills a GeneratedBuildingGfx with four platforms and one catalogue of inner buildings that they
 * share. CategoryOf wraps a draw function into numbered buildings of one size, and PlatformOf
 * wraps a list of places into a callback that dresses a Basement. Both store callbacks, so the
 * models are requested when those run and not while the lists are built.
 */
#include "region_view/art/manufactory_models.h"

#include "region_view/art/props.h"
#include "region_view/buildings/generated_building_gfx.h"

namespace art {
namespace {

using enum InnerBuildingSize;

// The index is the building's id and the length sets how many buildings a size has, so one more
// colour adds a building to all three sizes.
constexpr Color kAccents[] = {kRed, kTeal, kOrange, kPurple, kBlue, kPink};
constexpr float kDeck = 1.6f;

// Even ids are round tanks, odd ids are square huts with a door.
void SmallBuilding(Shape& shape, int id, Color accent) {
    shape.Shadow({0, 0.06f, 0}, Vec2(4));
    if (id % 2 == 0) {
        shape.Cylinder({}, 2.8f, 5.4f, kSteel)
            .Cylinder({0, 2.2f, 0}, 2.9f, 1.2f, accent)
            .Dome({0, 5.4f, 0}, 2.8f, 1.8f, accent);
    } else {
        Walls(shape, {}, {5, 4.6f, 5}, kPlaster, accent);
        HipRoof(shape, {0, 4.6f, 0}, {5, 3, 5}, accent);
    }
}

// Id 3, for example, is tall, of brick, and has its gable end on. The chimney rises 5.6 from the
// wall top, 2.2 above the ridge.
void MediumBuilding(Shape& shape, int id, Color accent) {
    const float height = id % 2 == 0 ? 6 : 10.6f;
    Walls(shape, {}, {8, height, 8}, id % 3 == 0 ? kBrick : kPlaster, accent);
    GableRoof(shape, {0, height, 0}, {8, 3.4f, 8}, accent, kPlaster, id % 2 == 1);
    Chimney(shape, {2, height, 2}, 5.6f, kBrick, 1);
}

// Walls follow id % 2 and roofs id % 3, so ids 0 to 5 give six different pairs: id 4 has plaster
// walls and a hip roof.
void BigBuilding(Shape& shape, int id, Color accent) {
    const Vec3 roof(0, 15.6f, 0);
    Walls(shape, {}, {10, roof.y, 10}, id % 2 == 0 ? kPlaster : kSteel, accent);
    shape.Box(roof, {11, 0.9f, 11}, kGold);
    if (id % 3 == 0) shape.Dome(roof + Vec3(0, 0.9f, 0), 4.8f, 5, accent);
    if (id % 3 == 1) HipRoof(shape, roof + Vec3(0, 0.9f, 0), {8.4f, 7, 8.4f}, accent);
    if (id % 3 == 2) shape.Mirrored([&](Shape& half) { Chimney(half, roof + Vec3(2.4f, 0, 0), 8, accent, 1.7f); });
}

InnerBuildingsCatalog::Category CategoryOf(InnerBuildingSize size, void (*draw)(Shape&, int, Color)) {
    InnerBuildingsCatalog::Category category{size};
    for (int id = 0; id < std::ssize(kAccents); ++id) {
        // Captures by value, since the callback outlives the loop. The mesh name holds size and id
        // but not `draw`, so a size must keep to one draw function.
        category._buildings.push_back({id, [=](engine::MeshRenderer& model) {
                                           model._mesh =
                                               kit::SharedMesh(Format("region/inner/{0}/{1}", size, id),
                                                               [=](Shape& shape) { draw(shape, id, kAccents[id]); });
                                       }});
    }
    return category;
}

struct Place {
    InnerBuildingSize size;
    Vec2 position;
};

GeneratedBuildingGfx::Platform PlatformOf(int id, Color trim, std::vector<Place> places,
                                          std::shared_ptr<const InnerBuildingsCatalog> catalog) {
    return {id, [=](Basement& basement) {
                basement._catalog = catalog;
                kit::AddModel(basement.Node(), kit::SharedMesh(Format("region/platform/{0}", id), [=](Shape& shape) {
                                  // The base stops 0.06 below the deck so that the paving lies
                                  // clear of it, and the paving leaves a rim of 1 on each side.
                                  shape.Taper({}, {kPlotSide, kDeck - 0.06f, kPlotSide}, Vec2(kPlotSide - 1), trim)
                                      .Tile({0, kDeck, 0}, Vec2(kPlotSide - 3), kPaving);
                                  shape.Around({0, kDeck, 0}, 4, [](Shape& corner) {
                                      corner.Pyramid({11.6f, 0, 11.6f}, {1.6f, 2.4f, 1.6f}, kGold);
                                  });
                              }));
                for (const auto& [size, position] : places) {
                    // The y of a place becomes z: {5, -6.5} lands at (5, 1.6, -6.5), on top of the
                    // deck.
                    basement._origins.push_back(
                        {size, basement.Node().AddChild("Origin").SetLocalPosition({position.x, kDeck, position.y})});
                }
            }};
}

} // namespace

void Manufactory(GeneratedBuildingGfx& gfx) {
    const auto catalog = std::make_shared<const InnerBuildingsCatalog>(InnerBuildingsCatalog{
        {CategoryOf(Small, SmallBuilding), CategoryOf(Medium, MediumBuilding), CategoryOf(Big, BigBuilding)}});
    // Ids must differ, as they name the platform meshes. Places must leave room for the widest
    // part: on platform 0 the big building's slab reaches x -0.5 and the medium one's walls end at
    // x -2.
    gfx._baseTemplates = {
        PlatformOf(0, kGold, {{Big, {5, 5}}, {Medium, {-6, 4}}, {Small, {5, -6.5f}}, {Small, {-5, -7}}}, catalog),
        PlatformOf(1, kTeal, {{Big, {-5, 5}}, {Medium, {6, -5}}, {Small, {7, 6}}, {Small, {-6, -7}}}, catalog),
        PlatformOf(2, kPurple, {{Big, {0, 5.5f}}, {Medium, {-6, -6}}, {Small, {6.5f, -6.5f}}}, catalog),
        PlatformOf(3, kRed, {{Big, {5, 5}}, {Medium, {-6, 5}}, {Medium, {5.5f, -6}}, {Small, {-6, -6.5f}}}, catalog),
    };
}

} // namespace art
