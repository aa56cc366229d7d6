/*
 * Finds the empty cells that border the player's own build cells and puts a tappable object on
 * each. Creating or removing one of the player's buildings or build points only sets a flag, and
 * the next OnUpdate rebuilds the whole list, so a burst of changes costs one pass.
 */
#include "region_view/points/dirty_points_presenter.h"

#include <unordered_set>

#include "state/account/login_manager.h"
#include "state/region/region_manager.h"

namespace {

// Tests for the square private zone around the centre of the cell's chunk, the player's own chunk
// excepted. The larger of the two axis distances decides: with a zone of 2, an offset of (2, -1)
// is inside and (3, 0) is outside.
bool IsEnemyTerritory(Vec2i cell, Vec2i playerChunk, const RegionInfo& region) {
    const Vec2i chunk = region.ChunkPosition(cell);
    const Vec2i fromCentre = glm::abs(cell - Chunk::GetAbsoluteCenter(chunk, region.chunkSize));
    return chunk != playerChunk && std::max(fromCentre.x, fromCentre.y) <= region.privateZone;
}

} // namespace

std::vector<Vec2i> DirtyPointsPresenter::FindCandidates(const RegionInfo& region, Vec2i playerChunk,
                                                        const std::vector<BuildCell>& cells, int ownerId) {
    std::unordered_set<Vec2i> taken;
    // Cells of all owners go in before the search, so a candidate cannot land on a cell that
    // already exists, whoever holds it.
    for (const BuildCell& cell : cells) taken.insert(cell.GetAbsolutePosition(region.chunkSize));

    std::vector<Vec2i> candidates;
    for (const BuildCell& cell : cells) {
        if (cell.ownerId != ownerId) continue;
        for (const Vec2i& step : RegionGrid::kDirections) {
            const Vec2i next = cell.GetAbsolutePosition(region.chunkSize) + step;
            // Negative positions are dropped before the chunk is worked out from them.
            if (next.x < 0 || next.y < 0 || IsEnemyTerritory(next, playerChunk, region)) continue;
            // The insertion fails for an existing cell and for a candidate found earlier, so a gap
            // between two of the player's cells is listed once.
            if (taken.insert(next).second) candidates.push_back(next);
        }
    }
    return candidates;
}

void DirtyPointsPresenter::Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<RegionManager> region,
                                     std::shared_ptr<BuildingCoordinatesFunc> coordinates) {
    _login = std::move(login);
    _region = std::move(region);
    _coordinates = std::move(coordinates);
}

void DirtyPointsPresenter::Init() {
    // Makes Init repeatable: without this, each further call would add another set of handlers.
    _subs.TryDispose();
    const auto follow = [this]<class T>(const IUpdatableCollection<T>& objects) {
        // Combined with the flag rather than assigned, or a later change to someone else's object
        // would wipe out a pending rebuild.
        const auto onChanged = [this](const UnitPtr<T>& object) { _stale |= object->Current().ownerId == PlayerId(); };
        _subs.push_back(objects.UnitCreated().Subscribe(this, onChanged));
        _subs.push_back(objects.UnitDestoying().Subscribe(this, onChanged));
    };
    follow(_region->Buildings());
    follow(_region->BuildPoints());
    UpdateBuildPoints();
}

int DirtyPointsPresenter::PlayerId() const {
    return _login->Login().Current().UserId;
}

void DirtyPointsPresenter::OnUpdate() {
    // The flag is lowered before the rebuild, so a change reported during it still leads to
    // another on the next update.
    if (std::exchange(_stale, false)) UpdateBuildPoints();
}

void DirtyPointsPresenter::UpdateBuildPoints() {
    const auto home = _region->Chunks().Find([this](const Chunk& chunk) { return chunk.ownerId == PlayerId(); });
    const auto candidates = FindCandidates(_region->Info().Current(), home ? home->Current().GetPosition() : Vec2i(),
                                           _region->BuildPoints().Values(), PlayerId());
    // Fits the pool to the candidates before it is indexed. Objects are reused by position in the
    // list, so Init gives each one its cell and callback afresh.
    _dirtyPoints.SetLength(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        _dirtyPoints[i]->Init(_coordinates->Get(candidates[i]),
                              engine::Weakly(this, [this](const Ref<DirtyPoint>& point) { _tapped.Update(point); }));
    }
}
