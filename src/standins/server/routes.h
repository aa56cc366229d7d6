#pragma once

#include "standins/server/realm.h"

namespace standins {

/// One request, as its rule sees it.
struct Call {
    /// Refuses when nobody is signed in.
    const Player& Me() const { return Found(realm.players.Find(session.userId), ERR_NOT_SIGNED_IN); }
    Player& EditMe() const { return realm.players.Edit(Me()); }
    /// Refuses when the player has no town.
    const Player& Settler() const {
        Require(Me().chunkId != 0, ERR_NOT_SETTLED);
        return Me();
    }

    Realm& realm;
    /// Signing in and out changes it.
    Credentials::Holder session;
    /// The peer's, as text.
    std::string address;
};

enum class Access {
    /// Needs no account.
    Open,
    SignIn,
    Read,
    /// Its reply is stored, so that the same request is never carried out twice.
    Action,
    /// An action that only a server with cheats takes.
    Cheat,
};

/// Which rule answers which label.
class Routes {
public:
    struct Route {
        Access access;
        std::function<Json(Call&, const Json&)> answer;
    };

    /// The rule's parameter, if it has one, is read from the request's data, and its result is the reply's.
    template <class Reply, class... Request>
    void Add(std::string label, Access access, Reply (*rule)(Call&, const Request&...)) {
        const auto answer = [rule](Call& call, [[maybe_unused]] const Json& data) {
            if constexpr (std::is_void_v<Reply>) {
                rule(call, FromJson<Request>(data)...);
                return Json();
            } else {
                return ToJson(rule(call, FromJson<Request>(data)...));
            }
        };
        _routes.emplace(std::move(label), Route{access, answer});
    }

    const Route& Get(const std::string& label) const {
        Require(_routes.contains(label), ERR_UNKNOWN_ACTION);
        return _routes.at(label);
    }

private:
    std::map<std::string, Route> _routes;
};

} // namespace standins
