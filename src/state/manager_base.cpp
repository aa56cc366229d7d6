/*
 * Holds the server links and subscription tokens that managers share, and releases the tokens on
 * disposal.
 */
#include "state/manager_base.h"

ManagerBase::ManagerBase(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester)
    : _exchanger(std::move(exchanger)), _requester(std::move(requester)) {}

ManagerBase::~ManagerBase() {
    // OnDisposing is not called here, as the derived part is already destroyed.
    _subscriptions.TryDispose();
}

void ManagerBase::Dispose() {
    // Lets OnDisposing run at most once.
    if (std::exchange(_disposed, true)) return;
    _subscriptions.TryDispose();
    OnDisposing();
}

void ManagerBase::AddSub(Subscription token) {
    _subscriptions.push_back(std::move(token));
}
