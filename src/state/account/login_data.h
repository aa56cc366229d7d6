#pragma once

#include "server/records/person.h"

/// The signed-in player.
struct LoginData {
    int UserId = 0;
    std::string Name;
    /// Empty unless the server has approved the address.
    std::string Email;
    std::optional<int> RegionId;
    Core::Managers::Person Person;
    bool Removable = false;

    bool EmailLinked() const { return !Email.empty(); }

    JSON_FIELDS(LoginData, UserId, Name, Email, RegionId, Person, Removable)
};
