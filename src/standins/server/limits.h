#pragma once

#include "engine/core/json_mapping.h"

namespace standins {

/// What the server grants one peer, one address and everybody together, so that a careless or hostile client cannot
/// take it down or into another's account. Times are in milliseconds; a window is the time over which a count is
/// kept. `quorvane-server --limit NAME=VALUE` changes one.
struct Limits {
    /// Connections open at once from one address: room for a thousand players behind one router, each with the
    /// game's link and a second one for a log-out's upload.
    int connectionsPerAddress = 2'100;
    /// Connections open at once in all.
    int connections = 4'200;
    /// From the connection to its upgrade, or the end of its plain GET.
    int64_t handshakeMs = 10'000;
    /// A link that answers nothing, not even the pings sent it half way through, is cut.
    int64_t idleMs = 60'000;
    /// After taking a connection failed, as when no descriptor is left.
    int64_t acceptPauseMs = 250;
    /// A longer text is refused by name, and no more of it is kept than the head that names it.
    int64_t messageBytes = 1 << 20;
    /// Replies kept, per user, so that a repeated request is answered again. The oldest go first.
    int repliesPerUser = 1'000;
    int64_t replyLifeMs = 24 * 3'600'000;
    /// Guest accounts made from one address within the window.
    int accountsPerAddress = 1'000;
    int64_t accountWindowMs = 3'600'000;
    /// PINs mailed to one address within the window, whoever asks.
    int pinsPerAddress = 5;
    /// Wrong PINs given for one account at one address within the window, whichever PIN they were meant for.
    int wrongPinsPerAddress = 10;
    int64_t pinWindowMs = 3'600'000;
    /// Tokens that one device holds for one account at once. The oldest go first.
    int tokensPerDevice = 16;
    /// A renewed token still signs in this long after the new one is first used; until then it lasts, since the
    /// renewal's answer may have been lost on the way.
    int64_t renewalGraceMs = 120'000;

    JSON_FIELDS(Limits, connectionsPerAddress, connections, handshakeMs, idleMs, acceptPauseMs, messageBytes,
                repliesPerUser, replyLifeMs, accountsPerAddress, accountWindowMs, pinsPerAddress, wrongPinsPerAddress,
                pinWindowMs, tokensPerDevice, renewalGraceMs)
};

} // namespace standins
