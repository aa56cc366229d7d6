#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/model/common/singleton.h"

namespace Emberfold {

/// How to make one kind of piece. The footprint is known before anything is made.
struct PieceTemplate {
    ContentType Type{};
    GridPoints Footprint;
    /// Adds the rules and the looks to a piece that already has its kind and footprint.
    std::function<void(SceneObject&)> Dress;

    Ref<CellObject> Instantiate(Vec2i cell, Angle angle) const;
};

class ContentFactory : public SingletonAsset<ContentFactory> {
public:
    /// Defined beside the pieces' templates.
    static ContentFactory Load();

    std::vector<PieceTemplate> _content;
    /// Stands in for a kind that has no template.
    PieceTemplate _errorUnit;

    const PieceTemplate& Get(ContentType type) const;
    /// Null for a kind that has no template.
    const PieceTemplate* Find(ContentType type) const;
};

} // namespace Emberfold
