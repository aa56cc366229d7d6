/*
 * Reads the player's data and updates the central chunk, then the region; a failed read changes
 * neither.
 */
#include "state/region/player_data_manager.h"

#include "state/region/player_data_messages.h"

Task<> PlayerDataManager::Update() {
    const auto reply = co_await Send<Response>(Action::Repeatable("getMyData"));
    if (!reply.Success) co_return;
    _chunk.Update(reply.Result.GetCentralChunk());
    _region.Update(reply.Result.region);
}
