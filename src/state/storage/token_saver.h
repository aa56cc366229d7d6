#pragma once

#include "foundation/storage/prefs_data.h"
#include "state/account/expiring_token.h"

class LoginManager;

/// The session token as it is kept between starts, beside the name of the server that issued it.
class TokenData : public Object, public PrefsData<ExpiringToken> {
public:
    /// Given the name of the server that this run talks to.
    explicit TokenData(std::string server = {}) : PrefsData("Token", {}), _server(std::move(server)) {}

    /// The stored token if this run's server issued it, else the empty token: a session goes to no other server.
    ExpiringToken OfThisServer() const { return _issuer.Value() == _server ? Value() : ExpiringToken{}; }
    /// Stores the token as this run's server's.
    void Keep(ExpiringToken token) {
        _issuer.SetValue(_server);
        SetValue(std::move(token));
    }

private:
    std::string _server;
    PrefsData<std::string> _issuer{"TokenServer", ""};
};

/// Keeps the stored token equal to the signed-in player's, the empty one included.
class TokenSaver : public Object, public IDisposable {
public:
    TokenSaver(std::shared_ptr<LoginManager> loginManager, std::shared_ptr<TokenData> token);

    TokenData& Token() const { return *_token; }
    void Dispose() override { _subscription.Dispose(); }

private:
    void Save(const ExpiringToken& token);

    std::shared_ptr<TokenData> _token;
    Subscription _subscription;
};
