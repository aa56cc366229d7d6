#pragma once

#include "engine/prelude.h"
#include "engine/render/line_renderer.h"

namespace Emberfold {

class Digger;
class TimeskipDrop;

/// A hint from the dragged piece to a place where it could go.
class MarkerLine final : public Component {
public:
    /// May be absent.
    Ref<engine::LineRenderer> _lineRenderer;
    /// The gap left at both ends.
    float _offset = 1;
    Ref<SceneObject> _endGfx;

    /// A short one shows its end marker alone.
    void Init(Vec3 start, Vec3 end);
    void DisableGfx();
};

/// Draws a line to each of the dragged piece's equals. Lines are kept for reuse.
class MergeLine : public Component {
public:
    Template<MarkerLine> _template;

    virtual void DisableGfx() { Draw({}, {}, {}); }

protected:
    /// Leaves out the dragged piece's own position.
    void Draw(Vec3 from, std::vector<Vec3> positions, Vec3 own);

private:
    std::vector<Ref<MarkerLine>> _spawnedLines;
};

class DragonMergeLine final : public MergeLine {
public:
    void Init(const Digger& dragged, Vec3 touchPoint);
};

/// Also draws one to the den.
class TimeskipMergeLine final : public MergeLine {
public:
    Template<MarkerLine> _mineMarker;

    void Init(const TimeskipDrop& dragged, Vec3 touchPoint);
    void DisableGfx() override;

private:
    Ref<MarkerLine> _spawnedMineMarker;
};

} // namespace Emberfold
