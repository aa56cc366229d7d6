#pragma once

#include <deque>

#include "standins/server/routes.h"

struct Message;

namespace standins {

/// Turns the texts of every connection into transactions on the realm, and their outcomes into replies and pushes.
class Dispatcher {
public:
    using Sender = std::function<void(int connection, std::string text)>;

    Dispatcher(Realm& realm, bool cheats, Sender send);

    void OnOpened(int connection, const std::string& address) { _sessions[connection].address = address; }
    void OnText(int connection, std::string_view text);
    /// Of a text that was too long to keep, only its head.
    void OnTooLarge(int connection, std::string_view head);
    void OnClosed(int connection) { _sessions.erase(connection); }
    /// False when nobody has this ad user id.
    bool OnAdWatched(std::string_view adUserId, CurrencyType reward);
    /// Lets time pass for the players who are connected.
    void Tick();

private:
    struct Session {
        Credentials::Holder holder;
        /// Stays after signing out, so that the request which did it can be answered again.
        int lastUserId = 0;
        /// The peer's.
        std::string address;
    };

    /// Never stored, because the reply holds a token.
    struct RecentSignIn {
        std::string requestHash;
        std::string reply;
        Credentials::Holder holder;
        int64_t answered = 0;
    };

    void Handle(int connection, const Message& request);
    bool ReplaySignIn(int connection, const std::string& requestHash);
    bool ReplayAction(int connection, const Message& request);
    std::string CarryOut(int connection, const Message& request, const Routes::Route& route);
    /// The connection's user, while the token that it signed in with still signs in; else nobody.
    int SignedIn(int connection);
    void StoreReply(int userId, const Message& request, const std::string& reply);
    void PruneReplies();
    void SetHolder(int connection, const Credentials::Holder& holder);
    void CatchUp(int userId);
    void Deliver(std::span<const Push> pushes, int cause = 0);

    Realm& _realm;
    bool _cheats;
    Sender _send;
    Routes _routes;
    std::map<int, Session> _sessions;
    std::deque<RecentSignIn> _recentSignIns;
    int64_t _lastTick = 0;
    int64_t _lastPrune = 0;
};

} // namespace standins
