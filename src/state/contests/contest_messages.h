/*
 * Defines the message bodies that the contest manager's header merely declares, so including that
 * header alone leaves them incomplete.
 */
#pragma once

#include "state/contests/contest_room_manager.h"

struct ContestRoomManager::Request {
    int roomId = 0;
    JSON_FIELDS(Request, roomId)
};

struct ContestRoomManager::BuyTicketRequest {
    int priceIndex = 0;
    JSON_FIELDS(BuyTicketRequest, priceIndex)
};

struct ContestRoomManager::GetPointsResponse {
    float points = 0;
    JSON_FIELDS(GetPointsResponse, points)
};
