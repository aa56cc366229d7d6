#pragma once

#include "foundation/storage/prefs_data.h"
#include "state/account/expiring_token.h"

class LoginManager;

/// The session token as it is kept between starts.
class TokenData : public Object, public PrefsData<ExpiringToken> {
public:
    TokenData() : PrefsData("Token", {}) {}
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
