/*
 * Holds the session token with its expiry in Unix milliseconds, in a form that can be compared,
 * written as JSON and stored.
 */
#pragma once

#include "engine/prelude.h"
#include "foundation/storage/prefs_extra.h"
#include "foundation/timing/time_utils.h"

/// The session token. The empty one is never valid.
struct ExpiringToken {
    std::optional<std::string> Token;
    int64_t ExpiringTime = 0;

    // The comparison is strict: at the very millisecond of expiry the token is already invalid.
    bool IsValid() const { return TimeUtils::UnixNowMs() < ExpiringTime; }
    bool operator==(const ExpiringToken&) const = default;

    JSON_FIELDS(ExpiringToken, Token, ExpiringTime)
};

STORED_TYPE_NAME(ExpiringToken, "ExpiringToken");
