#pragma once

#include "foundation/prelude.h"

class IConnection;
class ILostConnectionNotice;
class LoginManager;
struct ExpiringToken;

/// Signs in again on every new connection and shortly before the token expires, and opens the send gate to ordinary
/// requests whenever a valid token arrives.
class RefreshTokenManager : public Object, public IDisposable {
public:
    RefreshTokenManager(std::shared_ptr<IConnection> connection, std::shared_ptr<LoginManager> loginManager,
                        std::shared_ptr<ILostConnectionNotice> lostConnection);
    ~RefreshTokenManager() override;

    void Dispose() override;

private:
    void OnTokenChanged(const ExpiringToken& token);
    Routine LateRefreshToken(int64_t expiringTime);
    Task<> TryRefreshToken();

    std::shared_ptr<IConnection> _connection;
    std::shared_ptr<LoginManager> _loginManager;
    std::shared_ptr<ILostConnectionNotice> _lostConnection;
    Subscription _tokenSubscription;
    RoutineHandle _lateRefreshProcess;
    bool _disposed = false;
};
