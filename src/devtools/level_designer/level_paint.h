#pragma once

#include "devtools/level_designer/board_tool.h"
#include "engine/render/mesh_renderer.h"

namespace Emberfold {

/// Places pieces with the left button and removes them with the right. A and D change the family, the wheel the piece,
/// and Q and E its facing.
class LevelPaint final : public BoardTool {
public:
    struct Family {
        std::string Name;
        std::vector<ContentType> Templates;
    };

    std::vector<Family> _families;
    Ref<ui::Button> _nextFamily, _previousFamily;
    Ref<ui::Text> _familyName, _objectName;
    Ref<engine::MeshRenderer> _markerMeshRenderer;
    std::shared_ptr<engine::Material> _canPlace, _cannotPlace;
    /// One covered cell.
    Template<engine::MeshRenderer> _cellGfx;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ChangeFamily(bool next);
    void ReadKeys();
    int SelectedIndex() const;
    void RebuildCursor(const PieceTemplate& piece);
    static std::shared_ptr<engine::Mesh> GetCombineMesh(const PieceTemplate& piece);

    std::vector<Ref<engine::MeshRenderer>> _cellGfxs;
    Angle _angle = Angle::Forward;
    /// The wheel may turn by fractions.
    float _templateIndex = 0;
    /// The selection that the cursor was built for.
    int _lastTemplateIndex = -1;
    int _familyIndex = 0;
    int _lastFamilyIndex = -1;
};

} // namespace Emberfold
