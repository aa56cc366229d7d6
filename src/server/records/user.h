#pragma once

#include "server/records/person.h"

namespace Core::Network::Data {

/// Another player, as the region shows them.
struct User {
    int userId = 0;
    std::string nickname;
    Managers::Person person;
    JSON_FIELDS(User, userId, nickname, person)

    bool operator==(const User& other) const { return userId == other.userId; }
    size_t Hash() const { return userId; }
};

} // namespace Core::Network::Data

using Core::Network::Data::User;
