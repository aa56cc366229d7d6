/*
 * Gathers the four families of templates into one ContentFactory and gives it an error unit, a red
 * frame on a single cell that shows where a piece is unknown.
 */
#include "minigame/ui/models/items.h"
#include "minigame/ui/pieces/piece_parts.h"

namespace Emberfold {

ContentFactory ContentFactory::Load() {
    ContentFactory factory;
    AddVillagePieces(factory._content);
    AddCampPieces(factory._content);
    AddCastlePieces(factory._content);
    AddTreasurePieces(factory._content);
    factory._errorUnit = {ContentType::None, Cells(1, 1), [](SceneObject& piece) {
                              AddSign(piece, "Unknown piece",
                                      [](kit::ShapeBuilder& shape) { models::CellFrame(shape, kit::world::kRed); });
                          }};
    return factory;
}

} // namespace Emberfold
