#pragma once

#include "engine/core/enum_names.h"

namespace standins {

/// Why a request was turned down. The name is the code on the wire, and "ui_error_" plus the name its text.
BOOST_DEFINE_ENUM_CLASS(Refusal, ERR_INTERNAL, ERR_BAD_REQUEST, ERR_TOO_LARGE, ERR_UNKNOWN_ACTION, ERR_NOT_SIGNED_IN,
                        ERR_CHEATS_OFF, ERR_BAD_TOKEN, ERR_BAD_EMAIL, ERR_EMAIL_UNKNOWN, ERR_EMAIL_TAKEN,
                        ERR_EMAIL_ALREADY_BOUND, ERR_WRONG_PIN, ERR_PIN_EXPIRED, ERR_BAD_NICKNAME, ERR_NICKNAME_TAKEN,
                        ERR_NOT_FOUND, ERR_NOT_SETTLED, ERR_ALREADY_SETTLED, ERR_REGION_FULL, ERR_CELL_UNAVAILABLE,
                        ERR_NO_WORKERS, ERR_BUILDING_LIMIT, ERR_MAX_LEVEL, ERR_NOT_ENOUGH, ERR_NO_ENERGY, ERR_NOT_READY,
                        ERR_NOTHING_TO_SKIP, ERR_NOT_ALLOWED, ERR_SOLD_OUT, ERR_BAD_RECEIPT, ERR_MARKET_USED_RECEIPT,
                        ERR_OFFER_USED_RECEIPT, ERR_CONTEST_CLOSED, ERR_CONTEST_JOINED, ERR_TOO_MUCH, ERR_TOO_MANY_PINS,
                        ERR_TOO_MANY_GUESSES, ERR_TOO_MANY_ACCOUNTS)

/// Thrown by a rule. Whatever the request had changed by then is undone.
struct Refused : std::runtime_error {
    explicit Refused(Refusal reason) : runtime_error(engine::EnumName(reason)), reason(reason) {}

    Refusal reason;
};

inline void Require(bool condition, Refusal otherwise) {
    if (!condition) throw Refused(otherwise);
}

/// What a look-up found.
template <class T>
T& Found(T* thing, Refusal otherwise = Refusal::ERR_NOT_FOUND) {
    Require(thing != nullptr, otherwise);
    return *thing;
}

} // namespace standins
