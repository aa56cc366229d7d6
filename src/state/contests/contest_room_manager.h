#pragma once

#include "state/manager_base.h"

/// The contest schedule, and the player's room and points in it. Times are Unix milliseconds on the server's clock.
class ContestRoomManager : public ManagerBase {
public:
    struct Request;
    struct BuyTicketRequest;
    struct GetPointsResponse;

    struct Room {
        int roomId = 0;
        int regionId = 0;
        int contestType = 0;
        int64_t created = 0;
        int64_t finish = 0;

        bool Exists() const { return roomId != 0; }
        bool IsActive(int64_t nowMs) const { return nowMs < finish; }
        int64_t GetTimeLeft(int64_t nowMs) const { return IsActive(nowMs) ? finish - nowMs : 0; }
        /// The share of the room's time still to run, not clamped; 0 for a room that lasts no time.
        float GetNormalizedDuration(int64_t nowMs) const;
        JSON_FIELDS(Room, roomId, regionId, contestType, created, finish)
    };

    struct GetRoomResponse : Room {
        struct Member {
            struct Person {
                int avatar = 0;
                int border = 0;
                JSON_FIELDS(Person, avatar, border)
            };

            int userId = 0;
            std::string nickname;
            /// How many the member has shipped.
            int orders = 0;
            int points = 0;
            int place = 0;
            Person person;
            JSON_FIELDS(Member, userId, nickname, orders, points, place, person)
        };

        std::vector<Member> members;

        Room AsRoom() const { return *this; }
        JSON_FIELDS_EXTENDING(GetRoomResponse, Room, members)
    };
    using Member = GetRoomResponse::Member;

    struct Schedule {
        int64_t startDate = 0;
        int64_t finishDate = 0;
        /// Whether a period was running when the server answered.
        bool isActive = false;

        bool IsActive(int64_t nowMs) const { return isActive ? nowMs <= finishDate : nowMs > startDate; }
        std::optional<int64_t> GetWaitingTime(int64_t nowMs) const;
        std::optional<int64_t> GetActiveTime(int64_t nowMs) const;
        JSON_FIELDS(Schedule, startDate, finishDate, isActive)
    };

    ContestRoomManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    /// A player without a room gets the one with id 0, so test the room's own `Exists` too.
    const IUpdatable<Room>& CurrentRoom() const { return _room; }
    const IUpdatable<std::vector<Member>>& Members() const { return _members; }
    const IUpdatable<Schedule>& CurrentSchedule() const { return _schedule; }
    const IUpdatable<float>& Points() const { return _points; }

    Task<> Update();
    /// A failed read counts as 0.
    Task<float> UpdatePoints();
    /// Reads any room and changes no state. A failed read gives the room with id 0.
    Task<std::pair<Room, std::vector<Member>>> GetRoom(int roomId);
    /// Buys a ticket at one of the constants' prices. The room itself arrives by push.
    Task<bool> Enter(int priceIndex);

private:
    Task<> UpdateRoom();
    Task<> UpdateSchedule();

    Updatable<Room> _room;
    Updatable<std::vector<Member>> _members;
    Updatable<Schedule> _schedule;
    Updatable<float> _points;
};
