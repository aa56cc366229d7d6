/*
 * Runs contests in which players of a region share a room and compete by points from orders.
 * BuyTicket puts a player into a room, ScoreOrder adds to their score, and FinishContest, called
 * from Upkeep, gives the reward for their place. BuyTicket writes the room's score entry and the
 * player's roomId together, and the later lookups of a score rely on that. Rivals for the free
 * seats are worked out in Standings each time and are not stored in the room.
 */
#include "standins/server/domains/domains.h"
#include "state/contests/contest_messages.h"

namespace standins {
namespace {

using Member = ContestRoomManager::Member;
using Score = ContestRoom::Score;

ContestRoomManager::Room Header(const Realm& realm, const ContestRoom& room) {
    return {room.roomId, room.regionId, realm.world.contest.data.contestId, room.created, room.finish};
}

/// Best first. Rivals have negative ids, which no account has.
std::vector<Member> Standings(const Realm& realm, const ContestRoom& room) {
    std::vector<Member> members;
    for (const Score& score : room.scores) {
        // A score whose player is not found is left out of the list, though it still takes a seat
        // in the count below.
        if (const Player* player = realm.players.Find(score.userId)) {
            members.push_back({score.userId,
                               player->nickname,
                               score.orders,
                               score.points,
                               0,
                               {player->person.avatars.id, player->person.borders.id}});
        }
    }
    const Contest& contest = realm.world.contest;
    // The clamp stops the rivals at the finish, so their scores no longer grow however late the
    // standings are asked for.
    const int64_t seconds = (std::clamp(realm.Now(), room.created, room.finish) - room.created) / kSecondMs;
    // With 10 seats and 3 scores, seats 0 to 6 go to rivals with ids -1 to -7. Each player who
    // joins takes the place of the last rival.
    for (int seat = 0; seat + std::ssize(room.scores) < contest.data.playersInRoom; ++seat) {
        const Contest::Rival& rival = contest.rivals.at(seat);
        // Only whole orders count: after 3600 seconds a rival with 700 seconds per order has 5,
        // which at 20 points each makes 100.
        const auto orders = static_cast<int>(seconds / rival.secondsPerOrder);
        members.push_back({-1 - seat, rival.nickname, orders, orders * rival.pointsPerOrder, 0, {rival.avatar}});
    }
    // The sort is stable, so on equal points players come before rivals and earlier scores before
    // later ones. Places follow that order.
    std::ranges::stable_sort(members, std::greater(), &Member::points);
    for (int place = 0; Member & member : members) member.place = ++place;
    // The client sorts again and turns ties round, so they are sent the other way round.
    std::ranges::stable_sort(members, [](const Member& a, const Member& b) {
        return a.points != b.points ? a.points > b.points : a.place > b.place;
    });
    return members;
}

/// Without an id it is the player's own room, which may be none. A room is shown only to its members, present or
/// past.
ContestRoomManager::GetRoomResponse GetRoom(Call& call, const ContestRoomManager::Request& request) {
    const int roomId = request.roomId != 0 ? request.roomId : call.Me().roomId;
    if (roomId == 0) return {};
    const ContestRoom& room = Found(call.realm.rooms.Find(roomId));
    // Scores stay in the room after FinishContest clears roomId, which is how past members still
    // get in.
    Require(FindBy(room.scores, &Score::userId, call.Me().userId) != nullptr, ERR_NOT_FOUND);
    return {Header(call.realm, room), Standings(call.realm, room)};
}

ContestRoomManager::GetPointsResponse GetScore(Call& call) {
    const ContestRoom* room = call.realm.rooms.Find(call.Me().roomId);
    return {room ? static_cast<float>(Found(FindBy(room->scores, &Score::userId, call.Me().userId)).points) : 0};
}

ContestRoomManager::Schedule GetSchedule(Call& call) {
    const Contest& contest = call.realm.world.contest;
    const int64_t now = call.realm.Now();
    const int64_t cycle = contest.cycleSeconds * kSecondMs;
    const int64_t open = contest.openSeconds * kSecondMs;
    // Cycles are counted from time 0 of the clock. With a cycle of 100 seconds and 60 open, second
    // 230 is active with start 200 and end 260, while second 270 gives the next opening, 300 to
    // 360.
    const bool active = now % cycle < open;
    const int64_t start = now - now % cycle + (active ? 0 : cycle);
    return {start, start + open, active};
}

/// Players of a region share a room during the first half of its time.
ContestRoom& RoomToJoin(Realm& realm, const Player& player) {
    const auto& contest = realm.world.contest.data;
    const ContestRoom* open = realm.rooms.FindIf([&](const ContestRoom& room) {
        // Whoever joins an existing room thus has at least half of its time left.
        return room.regionId == player.regionId && realm.Now() < std::midpoint(room.created, room.finish) &&
               std::ssize(room.scores) < contest.playersInRoom;
    });
    if (open) return realm.rooms.Edit(*open);
    // A new room's time starts with its first player and runs in full, even if the schedule closes
    // meanwhile.
    return realm.rooms.Add({realm.NewId(), player.regionId, realm.Now(), realm.Now() + contest.duration * kSecondMs});
}

ContestRoomManager::Room BuyTicket(Call& call, const ContestRoomManager::BuyTicketRequest& request) {
    Realm& realm = call.realm;
    Player& me = realm.players.Edit(call.Settler());
    const auto& prices = realm.world.constants.contestTicketPrices;
    Require(request.priceIndex >= 0 && request.priceIndex < std::ssize(prices), ERR_BAD_REQUEST);
    // The roomId stays set until FinishContest clears it, so a player is in one room at a time.
    Require(me.roomId == 0, ERR_CONTEST_JOINED);
    Require(GetSchedule(call).isActive, ERR_CONTEST_CLOSED);
    Pay(realm, me, prices[request.priceIndex]);

    ContestRoom& room = RoomToJoin(realm, me);
    room.scores.push_back({me.userId});
    me.roomId = room.roomId;
    Progress(realm, me, RequirementType::BuyContestTickets);
    realm.Tell(me.userId, "noticeContestRoomJoined", Header(realm, room));
    return Header(realm, room);
}

} // namespace

void ScoreOrder(Realm& realm, const Player& player, const Order& order) {
    ContestRoom& room = realm.rooms.Edit(Found(realm.rooms.Find(player.roomId), ERR_CONTEST_CLOSED));
    Score& score = Found(FindBy(room.scores, &Score::userId, player.userId));
    ++score.orders;
    // An order without points still counts as an order above and adds 0 here.
    score.points += RoundToInt(order.points.value_or(0));
}

void FinishContest(Realm& realm, const Player& member) {
    const ContestRoom* room = realm.rooms.Find(member.roomId);
    if (!room || realm.Now() < room->finish) return;
    Player& player = realm.players.Edit(member);
    // With this cleared, the next Upkeep returns early and the reward is given once. The room
    // itself stays in the store.
    player.roomId = 0;
    for (OrderQueue& queue : player.queues) {
        if (queue.contest) queue = {queue.queueId, queue.buildingId, true};
    }

    const auto& contest = realm.world.contest.data;
    const std::vector<Member> standings = Standings(realm, *room);
    // Looked up by id, because on equal points the list is not in order of place. Places start at
    // 1.
    const int place = Found(FindBy(standings, &Member::userId, player.userId)).place;
    realm.Tell(player.userId, "noticeContestRewardCreated",
               AddReward(realm, player, RewardsManager::RewardType::Competitions,
                         {room->roomId, contest.contestId, place, contest.GetRewards().at(place)}));
}

void AddContestRoutes(Routes& routes) {
    routes.Add("contestGetRoom", Access::Read, GetRoom);
    routes.Add("contestGetScore", Access::Read, GetScore);
    routes.Add("contestGetSchedule", Access::Read, GetSchedule);
    routes.Add("contestBuyTicket", Access::Action, BuyTicket);
}

} // namespace standins
