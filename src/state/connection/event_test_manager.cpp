/*
 * Publishes the server's test notices as an event and can ask for one.
 */
#include "state/connection/event_test_manager.h"

EventTestManager::EventTestManager(std::shared_ptr<ITypedExchanger> exchanger,
                                   std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    AddSub(Exchanger().AddListener<EventResponse>("noticeDebugNotice", this,
                                                  [this](const EventResponse& notice) { _testEvent.Update(notice); }));
}

void EventTestManager::LateEmit() {
    // Expects no reply here; the answer arrives as the notice that the constructor listens for.
    Exchanger().Send("_debugCreateNotice", IConnection::kOrdinaryPriority);
}
