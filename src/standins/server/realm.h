#pragma once

#include <functional>

#include "engine/core/lookup.h"
#include "engine/core/random.h"
#include "server/records/build_cell.h"
#include "standins/server/credentials.h"
#include "standins/server/player.h"
#include "standins/server/refusal.h"
#include "standins/server/table.h"
#include "standins/server/world.h"

namespace standins {

using enum Refusal;
using engine::FindBy;

/// The real players of one contest room. Rivals fill the other seats.
struct ContestRoom {
    struct Score {
        int userId = 0;
        int orders = 0;
        int points = 0;
        JSON_FIELDS(Score, userId, orders, points)
    };

    int roomId = 0;
    int regionId = 0;
    int64_t created = 0;
    int64_t finish = 0;
    std::vector<Score> scores;
    JSON_FIELDS(ContestRoom, roomId, regionId, created, finish, scores)
};

struct Push {
    int userId = 0;
    std::string_view label;
    Json data;
    /// Set for news that the connection which caused it reads in its reply.
    bool echo = false;
};

/// Everything that the server knows. The rules in domains/ read and change it inside Transact.
class Realm {
public:
    Realm(World content, const std::filesystem::path& dataFolder, Limits limits = {});

    /// Runs a change and stores it. If either throws, nothing has changed and nothing is pushed.
    /// Gives what the change has to tell the players.
    std::vector<Push> Transact(const std::function<void()>& change);

    /// The moment of the change under way.
    int64_t Now() const { return _now; }
    /// Never 0, and never the same twice.
    int NewId();

    template <class T>
    void Tell(int userId, std::string_view label, const T& data, bool echo = false) {
        _pushes.push_back({userId, label, ToJson(data), echo});
    }
    size_t PushCount() const { return _pushes.size(); }

    const World world;
    const Limits limits;
    std::string protocolVersion;
    engine::Database database;
    Credentials credentials;
    Random random;

    Table<Player, &Player::userId> players{"player"};
    Table<RegionInfo, &RegionInfo::regionId> regions{"region"};
    Table<RawCell, &RawCell::cellId> cells{"cell"};
    /// On the map and in pockets.
    Table<Building, &Building::buildingId> buildings{"building"};
    Table<ContestRoom, &ContestRoom::roomId> rooms{"room"};

private:
    struct Counter {
        int id = 1;
        int last = 0;
        JSON_FIELDS(Counter, id, last)
    };

    std::array<ITable*, 6> Tables() { return {&players, &regions, &cells, &buildings, &rooms, &_counters}; }

    Table<Counter, &Counter::id> _counters{"counter"};
    std::vector<Push> _pushes;
    int64_t _now = 0;
};

} // namespace standins
