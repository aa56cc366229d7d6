/*
 * Runs the painting of pieces frame by frame: keys and wheel settle the family, piece and facing,
 * the cursor is rebuilt if the selection has changed, and then the mouse places or removes. The
 * cursor's squares hang on the inherited marker, which carries position and rotation, so moving or
 * turning it needs no rebuilding.
 */
#include "devtools/level_designer/level_paint.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "minigame/model/common/extentions.h"

namespace Emberfold {

namespace Input = engine::Input;
using engine::Key, engine::MouseButton;

void LevelPaint::OnStart() {
    _nextFamily->SetListener(this, [this] { ChangeFamily(true); });
    _previousFamily->SetListener(this, [this] { ChangeFamily(false); });
}

void LevelPaint::ChangeFamily(bool next) {
    // Stepping back from family 0 gives -1, which wraps to the last one.
    _familyIndex = MathExtentions::Normalized(_familyIndex + (next ? 1 : -1), static_cast<int>(_families.size()));
}

void LevelPaint::ReadKeys() {
    if (ui::InputField::AnyFocused()) return;
    if (Input::WasPressed(Key{'a'})) ChangeFamily(false);
    if (Input::WasPressed(Key{'d'})) ChangeFamily(true);
    if (Input::WasPressed(Key{'q'})) _angle = AngleExtentions::Rotate(_angle, false);
    if (Input::WasPressed(Key{'e'})) _angle = AngleExtentions::Rotate(_angle, true);
}

int LevelPaint::SelectedIndex() const {
    // Rounding can reach the count itself: 2.6 among 3 templates rounds to 3 and is held at 2. The
    // family must have at least one template.
    return std::min(RoundToInt(_templateIndex), static_cast<int>(_families[_familyIndex].Templates.size()) - 1);
}

void LevelPaint::OnUpdate() {
    ReadKeys();
    const Family& family = _families[_familyIndex];
    const bool held = Input::IsHeld(MouseButton::Left);
    // The wheel is ignored while the left button is held, so it cannot change the piece during a
    // press. Normalizing in each frame also brings the index into range after a change to a
    // smaller family.
    _templateIndex = MathExtentions::Normalized(_templateIndex + (held ? 0 : Input::Wheel()),
                                                static_cast<float>(family.Templates.size()));

    const int index = SelectedIndex();
    const PieceTemplate& piece = ContentFactory::Instance().Get(family.Templates[index]);
    _familyName->SetText(family.Name);
    _objectName->SetText(ToText(piece.Type));
    // Both last indexes start at -1, so the first frame builds the cursor.
    if (index != _lastTemplateIndex || _familyIndex != _lastFamilyIndex) {
        _lastTemplateIndex = index;
        _lastFamilyIndex = _familyIndex;
        RebuildCursor(piece);
    }

    const auto cell = PointedCell();
    _marker->SetActive(cell && !held);
    if (!cell) return;

    Board& board = *Board::Instance();
    _marker->SetPosition(GridToWorld(*cell)).SetRotation(AngleExtentions::GetQuaternion(_angle));
    _markerMeshRenderer->_material = board.CanPlace(*cell, _angle, piece.Footprint) ? _canPlace : _cannotPlace;
    if (Clicked()) board.SpawnObject(*cell, _angle, piece);
    if (Input::WasPressed(MouseButton::Right)) board.DestroyObjectInPoint(*cell);
}

void LevelPaint::RebuildCursor(const PieceTemplate& piece) {
    _markerMeshRenderer->_mesh = GetCombineMesh(piece);
    for (const auto& square : std::exchange(_cellGfxs, {})) square->Node().Destroy();
    // Subtracting the world position of cell (0, 0) leaves a pure offset from the marker, wherever
    // the grid's origin lies.
    for (const Vec2i& offset : piece.Footprint) {
        _cellGfxs.emplace_back(_cellGfx.Instantiate(*_marker))
            ->Node()
            .SetLocalPosition(GridToWorld(offset) - GridToWorld({0, 0}));
    }
}

std::shared_ptr<engine::Mesh> LevelPaint::GetCombineMesh(const PieceTemplate& piece) {
    std::vector<engine::Mesh::Placement> parts;
    Ref<CellObject> sample;
    // The sample is hidden before any hook runs, so it never joins the game.
    engine::Stage::Current().Assemble([&] {
        // Built facing forward because the marker applies the chosen angle; using it here as well
        // would turn the mesh twice.
        sample = piece.Instantiate({0, 0}, Angle::Forward);
        // With the sample at the origin, the matrices read below hold each part's place relative
        // to the piece.
        sample->Node().SetPosition({});
        for (const auto& part : sample->Node().GetAllInChildren<engine::MeshRenderer>())
            parts.push_back({part->_mesh, 0, part->Node().LocalToWorld()});
        sample->SetActive(false);
    });
    sample->Node().Destroy();

    const auto mesh = std::make_shared<engine::Mesh>();
    mesh->Combine(parts);
    return mesh;
}

} // namespace Emberfold
