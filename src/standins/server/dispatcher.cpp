/*
 * Parses each incoming text, finds its route and answers on the same connection with a reply or a
 * refusal. Handle first tries to repeat an earlier answer, then checks who is signed in, and
 * CarryOut runs the route in one realm transaction whose pushes go out around the reply. Sessions
 * in memory tie connections to accounts, while the replies table and the recent sign-ins keep a
 * repeated request from being carried out twice. Tick lets time pass for connected accounts and
 * clears old replies.
 */
#include "standins/server/dispatcher.h"

#include "engine/core/text.h"
#include "server/protocol/message.h"
#include "standins/server/domains/domains.h"

namespace standins {
namespace {

constexpr size_t kMostNameBytes = 64;
constexpr size_t kRecentSignIns = 64;
/// How often replies past their life are looked for.
constexpr int64_t kPruneMs = 60'000;
/// Longer than a client goes on repeating a request, and far shorter than the token in it lasts.
constexpr int64_t kSignInReplayMs = 60'000;
constexpr int64_t kTickMs = 500;

std::string ReplyText(const Message& request, Json data) {
    return Message{request.action, request.id, std::move(data)}.Write();
}

std::string RefusalText(const Message& request, Refusal reason) {
    const Error error{engine::EnumName(reason), "The server refused the request"};
    return ToJson(Message{request.action, request.id, {}, error}).Dump();
}

/// Why the exception in flight ended a request.
Refusal CurrentRefusal() {
    try {
        // Needs a handler to be running: with no exception in flight, a bare throw ends the
        // program. Clauses are tried in order, so the general one stands last.
        throw;
    } catch (const Refused& refused) {
        return refused.reason;
    } catch (const engine::JsonError&) {
        return ERR_BAD_REQUEST;
    } catch (const std::exception& error) {
        Console::Error(Format("The local server failed: {0}", error.what()));
        return ERR_INTERNAL;
    }
}

// These routes change the account, so their replies are stored for repeats and Upkeep follows
// them.
bool IsAction(Access access) {
    return access == Access::Action || access == Access::Cheat;
}

/// The action and id of a text too long to be read whole, from the short string members that lead it, as the client
/// writes them; what cannot be read that way stays empty.
Message Head(std::string_view text) {
    Message head;
    size_t at = 0;
    // Skips white space and takes the expected character. On a mismatch the position stays on the
    // character that didn't fit.
    const auto next = [&](char expected) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        if (at == text.size() || text[at] != expected) return false;
        ++at;
        return true;
    };
    const auto shortString = [&]() -> std::optional<std::string> {
        if (!next('"')) return std::nullopt;
        const size_t start = at - 1;
        // Steps over a backslash together with the character after it, so an escaped quote doesn't
        // end the string. As start is the opening quote, the closing one may stand at most 64
        // bytes further on, which leaves room for 63 bytes between them.
        for (size_t end = at; end < text.size() && end - start <= kMostNameBytes; end += text[end] == '\\' ? 2 : 1) {
            if (text[end] != '"') continue;
            at = end + 1;
            // The slice includes both quotes, so it is a whole JSON string and the parser resolves
            // its escapes.
            return Json::Parse(text.substr(start, at - start)).AsString();
        }
        return std::nullopt;
    };
    try {
        if (!next('{')) return head;
        do {
            const auto key = shortString();
            if (!key || !next(':')) break;
            const auto value = shortString();
            // The first value that isn't a short string ends the reading, and what was found
            // before it stays. In {"action":"ping","id":"7","data":{... both names are read before
            // the object stops the loop.
            if (!value) break;
            if (engine::EqualIgnoringCase(*key, "action")) head.action = *value;
            if (engine::EqualIgnoringCase(*key, "id")) head.id = *value;
        } while (next(','));
    } catch (const engine::JsonError&) {
    }
    return head;
}

} // namespace

Dispatcher::Dispatcher(Realm& realm, bool cheats, Sender send)
    : _realm(realm), _cheats(cheats), _send(std::move(send)), _routes(AllRoutes()) {
    _realm.Transact([this] {
        // The primary key allows one stored reply for each user and request id, so a second insert
        // of the same pair fails.
        _realm.database.Run(
            "CREATE TABLE IF NOT EXISTS replies "
            "(user INTEGER, request TEXT, reply TEXT, sent INTEGER, PRIMARY KEY (user, request))");
        FoundFirstRegion(_realm);
    });
    PruneReplies();
}

void Dispatcher::OnText(int connection, std::string_view text) {
    Message request;
    if (std::ssize(text) > _realm.limits.messageBytes) return OnTooLarge(connection, text);
    try {
        request = Message::Parse(text);
        Handle(connection, request);
    } catch (const std::exception&) {
        // If the parsing itself failed, request is still empty, and the refusal names no action or
        // id.
        _send(connection, RefusalText(request, CurrentRefusal()));
    }
}

void Dispatcher::OnTooLarge(int connection, std::string_view head) {
    // Named, so that the client takes the refusal as its request's answer instead of waiting for one.
    _send(connection, RefusalText(Head(head), ERR_TOO_LARGE));
}

void Dispatcher::Handle(int connection, const Message& request) {
    // The id is the key under which an action's reply is stored, so an empty one could not tell
    // requests apart.
    Require(!request.id.empty() && request.id.size() <= kMostNameBytes, ERR_BAD_REQUEST);
    const Routes::Route& route = _routes.Get(request.action);

    if (route.access == Access::SignIn) {
        // Nobody is signed in yet to look up stored replies by, so the whole request is compared:
        // the same id with another token or PIN is a different request.
        const std::string requestHash = Hash(request.Write());
        if (ReplaySignIn(connection, requestHash)) return;
        std::string reply = CarryOut(connection, request, route);
        // Reached on success only, since a refusal throws out of CarryOut. The holder is read
        // after that call, which has just set it.
        _recentSignIns.push_back({requestHash, std::move(reply), _sessions[connection].holder, _realm.Now()});
        if (_recentSignIns.size() > kRecentSignIns) _recentSignIns.pop_front();
        return;
    }

    // Comes before the sign-in check, so that a repeated sign-out gets its stored answer though
    // the connection holds nobody by then.
    if (IsAction(route.access) && ReplayAction(connection, request)) return;
    const int userId = route.access == Access::Open ? 0 : SignedIn(connection);
    if (route.access != Access::Open) {
        Require(_realm.players.Find(userId), ERR_NOT_SIGNED_IN);
        // A request on this link shows that the client received its token, so the token it renewed
        // can start to run out.
        _realm.credentials.Used(_sessions[connection].holder.tokenHash, engine::WallClock::UnixMs());
        Require(_cheats || route.access != Access::Cheat, ERR_CHEATS_OFF);
        // Brings the account up to the present before the route sees it. This is a transaction of
        // its own, so its results stay even if the request is then refused.
        CatchUp(userId);
    }
    try {
        CarryOut(connection, request, route);
    } catch (const Refused& refused) {
        // Stored outside the failed transaction, so a repeat gets the same refusal instead of
        // another try. Other exceptions are not stored, nor are the refusals above this block, so
        // a repeat after those is judged afresh. OnText sends the refusal once it is rethrown.
        if (IsAction(route.access)) StoreReply(userId, request, RefusalText(request, refused.reason));
        throw;
    }
}

bool Dispatcher::ReplaySignIn(int connection, const std::string& requestHash) {
    const int64_t oldest = engine::WallClock::UnixMs() - kSignInReplayMs;
    std::erase_if(_recentSignIns, [&](const RecentSignIn& recent) { return recent.answered < oldest; });
    const RecentSignIn* recent = FindBy(_recentSignIns, &RecentSignIn::requestHash, requestHash);
    if (!recent) return false;
    // With a user in the holder, SetHolder leaves _recentSignIns alone, so recent still points at
    // its entry on the next line.
    SetHolder(connection, recent->holder);
    _send(connection, recent->reply);
    return true;
}

bool Dispatcher::ReplayAction(int connection, const Message& request) {
    // Looks under lastUserId, which outlives the sign-out, and not under the current holder.
    const auto stored = _realm.database.Run("SELECT reply FROM replies WHERE user = ? AND request = ?",
                                            {_sessions[connection].lastUserId, request.id});
    if (!stored.empty()) _send(connection, std::get<std::string>(stored[0][0]));
    return !stored.empty();
}

int Dispatcher::SignedIn(int connection) {
    Session& session = _sessions[connection];
    if (session.holder.userId == 0) return 0;
    if (!_realm.credentials.Live(session.holder.tokenHash, engine::WallClock::UnixMs())) {
        // Expired, renewed long enough ago, signed out elsewhere or deleted: the connection holds nobody now.
        SetHolder(connection, {});
    }
    return session.holder.userId;
}

/// The client expects what an action changed before its reply, and what follows from it, like the next order, after.
std::string Dispatcher::CarryOut(int connection, const Message& request, const Routes::Route& route) {
    Call call{_realm, _sessions[connection].holder, _sessions[connection].address};
    // Taken before the route runs, because signing out or removing the account empties
    // call.session, and the reply belongs to the user who asked.
    const int userId = call.session.userId;
    std::string reply;
    size_t beforeReply = 0;
    const std::vector<Push> pushes = _realm.Transact([&] {
        reply = ReplyText(request, route.answer(call, request.data));
        // Marks where the route's own pushes end. If the route makes 2 and Upkeep 1 more, the
        // first 2 go out before the reply and the third after it.
        beforeReply = _realm.PushCount();
        if (!IsAction(route.access)) return;
        // Shares the transaction with the change itself, so that neither is kept without the
        // other.
        StoreReply(userId, request, reply);
        Upkeep(_realm, userId);
    });

    // After the transaction, so a refusal leaves the session as it was, and before Deliver, which
    // picks receivers by their current holder.
    SetHolder(connection, call.session);
    Deliver(std::span(pushes).first(beforeReply), connection);
    _send(connection, reply);
    Deliver(std::span(pushes).subspan(beforeReply), connection);
    return reply;
}

void Dispatcher::StoreReply(int userId, const Message& request, const std::string& reply) {
    const int64_t now = engine::WallClock::UnixMs();
    _realm.database.Run("INSERT INTO replies VALUES (?, ?, ?, ?)", {userId, request.id, reply, now});
    const auto counted = _realm.database.Run("SELECT COUNT(*) FROM replies WHERE user = ?", {userId});
    // With a limit of 100 and 103 stored, over is 3 and the 3 oldest go; rowid settles the order
    // of replies sent in the same millisecond.
    const int64_t over = std::get<int64_t>(counted.at(0).at(0)) - _realm.limits.repliesPerUser;
    if (over <= 0) return;
    _realm.database.Run(
        "DELETE FROM replies WHERE rowid IN (SELECT rowid FROM replies WHERE user = ? ORDER BY sent, rowid LIMIT ?)",
        {userId, over});
}

void Dispatcher::PruneReplies() {
    // Set before the query, so a failed one is tried again after the usual interval and not on the
    // next tick.
    _lastPrune = engine::WallClock::UnixMs();
    _realm.database.Run("DELETE FROM replies WHERE sent < ?", {_lastPrune - _realm.limits.replyLifeMs});
}

void Dispatcher::SetHolder(int connection, const Credentials::Holder& holder) {
    Session& session = _sessions[connection];
    if (holder.userId != 0) {
        session.lastUserId = holder.userId;
    } else {
        // Without this, a repeated sign-in request would be answered with a token that may no
        // longer work. It compares with the old holder, so it must run before the assignment
        // below.
        std::erase_if(_recentSignIns,
                      [&](const auto& recent) { return recent.holder.userId == session.holder.userId; });
    }
    session.holder = holder;
}

bool Dispatcher::OnAdWatched(std::string_view adUserId, CurrencyType reward) {
    const Player* player = _realm.players.Find(_realm.credentials.OfAdUser(adUserId));
    if (player) Deliver(_realm.Transact([&] { CreditAd(_realm, *player, reward); }));
    return player != nullptr;
}

void Dispatcher::Tick() {
    const int64_t now = engine::WallClock::UnixMs();
    // The absolute difference keeps ticks going when the clock is set back: without it, nothing
    // would run until the old time came round again.
    if (std::abs(now - _lastTick) < kTickMs) return;
    _lastTick = now;
    if (std::abs(now - _lastPrune) >= kPruneMs) engine::Guarded([&] { PruneReplies(); });
    for (const auto& [connection, session] : _sessions) {
        engine::Guarded([&] { CatchUp(session.holder.userId); });
    }
}

void Dispatcher::CatchUp(int userId) {
    if (userId != 0) Deliver(_realm.Transact([&] { Upkeep(_realm, userId); }));
}

void Dispatcher::Deliver(std::span<const Push> pushes, int cause) {
    for (const Push& push : pushes) {
        for (const auto& [connection, session] : _sessions) {
            // A push marked echo skips the connection that caused it, but still reaches the
            // account's other connections.
            if (session.holder.userId != push.userId || (push.echo && connection == cause)) continue;
            // A link whose token no longer signs in hears no more of the account either.
            if (SignedIn(connection) != push.userId) continue;
            _send(connection, Message::Create(push.label, push.data).Write());
        }
    }
}

} // namespace standins
