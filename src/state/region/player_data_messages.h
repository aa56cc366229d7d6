/*
 * Shapes the getMyData reply; its first chunk counts as central, and no chunks give a default one.
 */
#pragma once

#include "state/account/login_messages.h"
#include "state/region/player_data_manager.h"

struct PlayerDataManager::Response {
    UserInfo user;
    RegionInfo region;
    std::vector<::Chunk> chunks;

    ::Chunk GetCentralChunk() const { return chunks.empty() ? ::Chunk{} : chunks.front(); }
    JSON_FIELDS(Response, user, region, chunks)
};
