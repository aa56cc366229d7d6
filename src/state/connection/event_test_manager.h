#pragma once

#include "state/manager_base.h"

struct EventResponse {
    int num = 0;
    std::string str;
    JSON_FIELDS(EventResponse, num, str)
};

/// Lets a developer see that pushes arrive.
class EventTestManager : public ManagerBase {
public:
    EventTestManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    const IEvent<EventResponse>& TestEvent() const { return _testEvent; }
    /// Asks the server for one test push.
    void LateEmit();

private:
    Event<EventResponse> _testEvent;
};
