/*
 * Fetches the player's contest room, schedule and points, and publishes them through updatables. A
 * joined room also arrives by push, into the same updatable that UpdateRoom fills. Entering buys a
 * ticket and then refreshes the rest.
 */
#include "state/contests/contest_room_manager.h"

#include "foundation/timing/time_utils.h"
#include "state/contests/contest_messages.h"

namespace {

using Action = ManagerBase::Action;

constexpr auto kGetRoom = Action::Repeatable("contestGetRoom");
constexpr auto kGetSchedule = Action::Repeatable("contestGetSchedule");
constexpr auto kGetPoints = Action::Repeatable("contestGetScore");
// Sent once, because repeating a purchase could buy twice; Enter deals with an unknown outcome.
constexpr auto kEnter = Action::Once("contestBuyTicket");

} // namespace

float ContestRoomManager::Room::GetNormalizedDuration(int64_t nowMs) const {
    // Avoids dividing by zero below.
    if (finish == created) return 0;
    const auto since = [this](int64_t time) { return static_cast<double>(time) - static_cast<double>(created); };
    // With created 1000 and finish 5000, a time of 2000 gives 1 - 1000/4000 = 0.75, and 6000 gives
    // -0.25.
    return static_cast<float>(1 - since(nowMs) / since(finish));
}

std::optional<int64_t> ContestRoomManager::Schedule::GetWaitingTime(int64_t nowMs) const {
    // Empty once the start has passed, even if the stored schedule isn't active yet.
    return !isActive && startDate > nowMs ? std::optional(startDate - nowMs) : std::nullopt;
}

std::optional<int64_t> ContestRoomManager::Schedule::GetActiveTime(int64_t nowMs) const {
    return isActive && finishDate > nowMs ? std::optional(finishDate - nowMs) : std::nullopt;
}

ContestRoomManager::ContestRoomManager(std::shared_ptr<ITypedExchanger> exchanger,
                                       std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    AddSub(Exchanger().AddListener<Room>("noticeContestRoomJoined", this, [this](Room room) { _room.Update(room); }));
}

Task<> ContestRoomManager::Update() {
    co_await UpdateRoom();
    co_await UpdateSchedule();
    co_await UpdatePoints();
}

Task<float> ContestRoomManager::UpdatePoints() {
    const auto reply = co_await Send<GetPointsResponse>(kGetPoints);
    // Published without a check of Success, so the 0 of a failed read reaches the subscribers too.
    _points.Update(reply.Result.points);
    co_return reply.Result.points;
}

Task<std::pair<ContestRoomManager::Room, std::vector<ContestRoomManager::Member>>> ContestRoomManager::GetRoom(
    int roomId) {
    const auto reply = co_await Send<GetRoomResponse>(kGetRoom, Request{roomId});
    co_return {reply.Result.AsRoom(), reply.Result.members};
}

Task<bool> ContestRoomManager::Enter(int priceIndex) {
    const auto reply = co_await Send<Room>(kEnter, BuyTicketRequest{priceIndex});
    // The ticket may have been bought although no answer came, so the state is read again and a
    // running room counts as success.
    if (reply.OutcomeUnknown()) {
        co_await Update();
        co_return _room.Current().Exists() && _room.Current().IsActive(TimeUtils::UnixNowMs());
    }
    if (!reply.Success) co_return false;
    // The room isn't read here, since it comes by push.
    co_await UpdateSchedule();
    co_await UpdatePoints();
    co_return true;
}

Task<> ContestRoomManager::UpdateRoom() {
    // No room id is sent, unlike in GetRoom, and the reply becomes the player's own room.
    const auto reply = co_await Send<GetRoomResponse>(kGetRoom);
    // A failed read keeps the last known room and members.
    if (!reply.Success) co_return;
    _room.Update(reply.Result.AsRoom());
    _members.Update(reply.Result.members);
}

Task<> ContestRoomManager::UpdateSchedule() {
    const auto reply = co_await Send<Schedule>(kGetSchedule);
    if (reply.Success) _schedule.Update(reply.Result);
}
