/*
 * Implements road tiles that choose their look from the neighbours around them. A tile registers
 * its position in RoadRaycast, scans its points there to form a bit pattern, and takes the
 * matching look from RoadGfxPool.
 */
#include "region_view/roads/road.h"

#include "foundation/utility/math_extentions.h"

using Core::Graphics::Effects::ParticleEffectTypeExtentions::Emit;

// Height is ignored and positions are rounded: with a step of 10, x = 6 and x = 14 share a cell.
void RoadRaycast::Add(Vec3 position, Ref<Core::Presentation::Road> road) {
    if (!_roads.try_emplace(Convert(position), road).second) throw InvalidOperationError("A road lies there already");
}

Ref<Core::Presentation::Road> RoadRaycast::Scan(Vec3 position) const {
    const auto found = _roads.find(Convert(position));
    return found == _roads.end() ? nullptr : found->second;
}

Ref<RoadGfx> RoadGfxPool::Get(int neighbours, const TransformLocation& location) {
    const Unit& unit = _templates.AsDictionary().contains(neighbours) ? _templates[neighbours] : _default;
    const auto gfx = _pool.Get(unit._template, Node());
    TransformLocationExtentions::SetLocation(gfx->Node(), unit.RelativeLocation().RelativeTo(location));
    return gfx;
}

namespace Core::Presentation {

// The node must be in place already and must not move until release, since Remove finds the entry
// by position.
void Road::Init(std::shared_ptr<RoadRaycast> raycast) {
    _raycast = std::move(raycast);
    _raycast->Add(Node().Position(), this);
}

std::vector<Ref<Road>> Road::ScanNeighbours() const {
    std::vector<Ref<Road>> found;
    for (const Vec3& point : _scanPoints) found.push_back(_raycast->Scan(Node().TransformPoint(point)));
    return found;
}

void Road::Recalculate(const Request& addRequest, bool needGfx) {
    int pattern = 0;
    for (int bit = 0; const auto& neighbour : ScanNeighbours()) {
        // A clear bit in the old pattern means a new neighbour. Going from 1 to 3 requests only
        // the second one.
        if (neighbour && !MathExtentions::GetBit(_case.value_or(0), bit)) addRequest(neighbour);
        pattern = MathExtentions::SetBit(pattern, bit++, static_cast<bool>(neighbour));
    }
    // An empty _case differs even from pattern 0, so a lone tile still gets its first look.
    if (std::exchange(_case, pattern) != pattern && needGfx) UpdateGfx();
}

void Road::UpdateGfx() {
    PooledComponentExtentions::TryRelease(_currentGfx);
    _currentGfx = _pool->Get(*_case, TransformLocationExtentions::GetLocation(Node()));
    Emit(_effect, Node());
}

void Road::OnReleased() {
    SetActive(false);
    PooledComponentExtentions::TryRelease(std::exchange(_currentGfx, nullptr));
    if (_raycast) std::exchange(_raycast, nullptr)->Remove(Node().Position());
    // Makes the tile draw itself afresh when the pool hands it out again.
    _case.reset();
    Emit(_effect, Node());
}

} // namespace Core::Presentation
