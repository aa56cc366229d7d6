#pragma once

#include "server/records/chunk.h"
#include "server/records/region_info.h"
#include "state/manager_base.h"

/// The player's own region, and the central chunk on which the view centres every position.
class PlayerDataManager : public ManagerBase {
public:
    struct Response;

    using ManagerBase::ManagerBase;

    const IUpdatable<::Chunk>& Chunk() const { return _chunk; }
    const IUpdatable<RegionInfo>& Region() const { return _region; }

    Task<> Update();

private:
    Updatable<::Chunk> _chunk;
    Updatable<RegionInfo> _region;
};
