#pragma once

#include "minigame/model/board/content_factory.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/drops/dropper.h"
#include "minigame/ui/markers/marker.h"
#include "minigame/ui/models/scenery.h"

namespace Emberfold {

// What the pieces' templates are put together from.

using LandDrawing = std::function<void(kit::ShapeBuilder&, const models::Land&)>;

/// A rectangle of cells with the piece's own in its near left corner, or in its middle.
GridPoints Cells(int width, int length);
GridPoints CellsAround(int width, int length);

/// A new child at the middle of the piece's footprint, for its models.
SceneObject& AddGraphics(SceneObject& piece);
engine::MeshRenderer& AddShape(SceneObject& parent, const std::string& name, const kit::ShapeBuilder::Drawing& draw,
                               Vec3 position = {});
/// One model for each biome, of which the current one shows.
void AddBiomeShape(SceneObject& parent, const std::string& name, const LandDrawing& draw);
/// A flat, unlit sign.
SceneObject& AddSign(SceneObject& parent, const std::string& name, const kit::ShapeBuilder::Drawing& draw,
                     bool onTop = false);
/// Makes it float up and down, to invite a tap.
void Bob(SceneObject& graphics);

/// How a kind of piece holds out and how it goes.
struct Toughness {
    const char* healthTable;
    ParticleEffectType blast;
    SoundType sound;
};

/// Lets dragons break the piece: it flinches, burns and shows its health.
Destructable& MakeBreakable(SceneObject& piece, SceneObject& graphics, const Toughness& toughness);

template <class Spawner, class Piece, class Marker>
Spawner& AddMarker(Piece& piece, void (*build)(Marker&), Ref<SceneObject> toFollow = nullptr) {
    auto& spawner = piece.Node().template Add<Spawner>();
    spawner._piece = piece;
    spawner._uiTemplate = build;
    spawner._toFollow = std::move(toFollow);
    return spawner;
}

// Each adds a family of templates.
void AddVillagePieces(std::vector<PieceTemplate>& pieces);
void AddCampPieces(std::vector<PieceTemplate>& pieces);
void AddCastlePieces(std::vector<PieceTemplate>& pieces);
void AddTreasurePieces(std::vector<PieceTemplate>& pieces);

} // namespace Emberfold
