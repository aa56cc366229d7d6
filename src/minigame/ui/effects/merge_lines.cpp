/*
 * Points from a dragged piece to the places where it could go. The Init methods gather the
 * positions of pieces of the same level and pass them to Draw, which reuses its pool of
 * MarkerLines and adds to it when short. The timeskip variant keeps one more marker for the main
 * mine, outside that pool, so it must hide it separately.
 */
#include "minigame/ui/effects/merge_lines.h"

#include "minigame/model/dragons/digger.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/mines/mine.h"

namespace Emberfold {

void MarkerLine::Init(Vec3 start, Vec3 end) {
    _endGfx->SetPosition(end).SetActive(true);
    if (!_lineRenderer) return;
    const Vec3 gap = engine::Normalized(end - start) * _offset;
    _lineRenderer->_points = {start + gap, end - gap};
    // The gaps take up two offsets, so a line is drawn only if more than two are left between
    // them. With an offset of 1, a distance of 5 shows a line of 3, and a distance of 4 none.
    _lineRenderer->SetEnabled(glm::distance(start, end) > 4 * _offset);
}

void MarkerLine::DisableGfx() {
    _endGfx->SetActive(false);
    if (_lineRenderer) _lineRenderer->SetEnabled(false);
}

void MergeLine::Draw(Vec3 from, std::vector<Vec3> positions, Vec3 own) {
    // The comparison is exact, so own must be the very position that the list holds for the
    // dragged piece.
    std::erase(positions, own);
    while (_spawnedLines.size() < positions.size()) _spawnedLines.push_back(_template.Instantiate(Node()));
    for (size_t i = 0; i < _spawnedLines.size(); ++i) {
        if (i < positions.size()) {
            _spawnedLines[i]->Init(from, positions[i]);
        } else {
            // Spare lines are hidden and kept. An empty list therefore hides them all, which is
            // how MergeLine::DisableGfx works.
            _spawnedLines[i]->DisableGfx();
        }
    }
}

void DragonMergeLine::Init(const Digger& dragged, Vec3 touchPoint) {
    Draw(touchPoint, Digger::GetPositions(dragged.GetLevel()), dragged.Node().Position());
}

void TimeskipMergeLine::Init(const TimeskipDrop& dragged, Vec3 touchPoint) {
    Draw(touchPoint, TimeskipDrop::GetPositions(dragged.GetLevel()), dragged.Node().Position());
    const auto den = std::ranges::find_if(Mine::All(), [](const auto& mine) { return mine->Main(); });
    if (den == Mine::All().end()) return;
    if (!_spawnedMineMarker) _spawnedMineMarker = _mineMarker.Instantiate(Node());
    _spawnedMineMarker->Init(touchPoint, (*den)->Node().Position());
}

void TimeskipMergeLine::DisableGfx() {
    MergeLine::DisableGfx();
    if (_spawnedMineMarker) _spawnedMineMarker->DisableGfx();
}

} // namespace Emberfold
