/*
 * Makes pieces in two steps: a lookup by kind yields a template, and the template builds the piece
 * at a cell and angle.
 */
#include "minigame/model/board/content_factory.h"

namespace Emberfold {

Ref<CellObject> PieceTemplate::Instantiate(Vec2i cell, Angle angle) const {
    // The lambda refers to this call's own arguments, so the recipe must not outlive the call.
    const Template<CellObject> recipe([&](CellObject& piece) {
        // First, since a look may depend on the place.
        piece.Node().SetPosition(GridToWorld(cell)).SetRotation(AngleExtentions::GetQuaternion(angle));
        piece.Node().SetName(engine::EnumName(Type));
        piece._contentType = Type;
        piece._configuration = piece.Node().Add<CellConfiguration>();
        piece._configuration->_configuration = Footprint;
        Dress(piece.Node());
    });
    return recipe.Instantiate();
}

const PieceTemplate& ContentFactory::Get(ContentType type) const {
    if (const PieceTemplate* found = Find(type)) return *found;
    Console::Error(Format("{0} not founded in {1}", type, "ContentFactory"));
    return _errorUnit;
}

const PieceTemplate* ContentFactory::Find(ContentType type) const {
    // The first template of a kind wins. The pointer leads into _content, so it lasts only until
    // that vector changes.
    const auto found = std::ranges::find(_content, type, &PieceTemplate::Type);
    return found == _content.end() ? nullptr : &*found;
}

} // namespace Emberfold
