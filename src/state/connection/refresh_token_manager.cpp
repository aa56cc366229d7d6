#include "state/connection/refresh_token_manager.h"

#include "foundation/hooks/routine_runner.h"
#include "state/account/login_manager.h"
#include "state/connection/lost_connection_notice.h"

RefreshTokenManager::RefreshTokenManager(std::shared_ptr<IConnection> connection,
                                         std::shared_ptr<LoginManager> loginManager,
                                         std::shared_ptr<ILostConnectionNotice> lostConnection)
    : _connection(std::move(connection)),
      _loginManager(std::move(loginManager)),
      _lostConnection(std::move(lostConnection)) {
    _connection->Connected().Add(this, &RefreshTokenManager::TryRefreshToken);
    _tokenSubscription = _loginManager->Token().Subscribe(this, &RefreshTokenManager::OnTokenChanged);
}

RefreshTokenManager::~RefreshTokenManager() {
    _lateRefreshProcess.Stop();
}

void RefreshTokenManager::Dispose() {
    _lateRefreshProcess.Stop();
    _connection->Connected().Remove(this);
    _tokenSubscription.Dispose();
    _disposed = true;
}

void RefreshTokenManager::OnTokenChanged(const ExpiringToken& token) {
    _lateRefreshProcess.Stop();
    if (!token.IsValid()) return;
    _lateRefreshProcess = RoutineRunner::Start(LateRefreshToken(token.ExpiringTime));
    _connection->SetMinimumPriority(IConnection::kOrdinaryPriority);
}

Routine RefreshTokenManager::LateRefreshToken(int64_t expiringTime) {
    constexpr float kMarginSeconds = 120;
    co_await Seconds(static_cast<float>(expiringTime - TimeUtils::UnixNowMs()) / 1000 - kMarginSeconds);
    TryRefreshToken().Detach();
}

Task<> RefreshTokenManager::TryRefreshToken() {
    const ExpiringToken token = _loginManager->Token().Current();
    if (token.Token.value_or("").empty() || !token.IsValid()) co_return;
    const auto error = co_await _loginManager->SignInAgain(*token.Token);
    // One ended with its sign-in, by a log-out or the end of the run, says nothing of the link; nor does one that a
    // later sign-in overtook, which holds the session now, nor one that its link dropped unsent, since the next link
    // signs in for itself.
    if (error && error->code != Error::ClientDisposedCode && error->code != Error::ClientNotSentCode && !_disposed &&
        !_loginManager->Token().Current().IsValid()) {
        _lostConnection->Show("RefreshTokenManager failed");
    }
}
