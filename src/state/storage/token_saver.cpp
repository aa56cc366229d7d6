/*
 * Stores the login manager's token whenever it changes, and once at construction if there is one
 * already, through TokenData::Keep.
 */
#include "state/storage/token_saver.h"

#include "state/account/login_manager.h"

TokenSaver::TokenSaver(std::shared_ptr<LoginManager> loginManager, std::shared_ptr<TokenData> token)
    : _token(std::move(token)), _subscription(loginManager->Token().Subscribe(this, &TokenSaver::Save)) {
    if (loginManager->Token().Exists()) Save(loginManager->Token().Current());
}

void TokenSaver::Save(const ExpiringToken& token) {
    _token->Keep(token);
}
