#include "server/transport/request_queue.h"

#include <algorithm>

#include "engine/core/errors.h"

class RequestQueue::Request : public IRequest, public IQueuedText {
public:
    Request(std::string data, int priority, std::weak_ptr<Requests> queue, IExchanger::Unsent unsent)
        : _data(std::move(data)), _priority(priority), _queue(std::move(queue)), _unsent(std::move(unsent)) {}

    int Priority() const { return _priority; }
    /// By priority alone, so that among equals the older one stays first.
    int CompareTo(const Request& other) const { return (_priority > other._priority) - (_priority < other._priority); }
    const std::string& Data() const override { return _data; }
    bool ForThisLinkOnly() const { return static_cast<bool>(_unsent); }

    void Leaving() override { _leaving = true; }

    void Сonfirm() override {
        // A queue that has been cleared, or has gone, holds nothing to take it out of; nor does one that dropped it
        // with its link.
        const auto queue = _queue.lock();
        if (queue && !_dropped && !TakeOut(*queue)) throw engine::InvalidOperationError("Request already Сonfirmed");
    }

    bool Withdraw() override {
        if (_dropped) return !_leaving;
        if (_leaving) return false;
        if (const auto queue = _queue.lock(); !queue || !TakeOut(*queue)) return false;
        _dropped = true;
        return true;
    }

    /// Out of the queue with its link; whoever sent it hears of it unless some of it may have gone.
    IExchanger::Unsent Drop() {
        _dropped = true;
        return _leaving ? nullptr : std::exchange(_unsent, nullptr);
    }

private:
    bool TakeOut(Requests& queue) const {
        return std::erase_if(queue, [this](const auto& request) { return request.get() == this; }) != 0;
    }

    std::string _data;
    int _priority;
    std::weak_ptr<Requests> _queue;
    IExchanger::Unsent _unsent;
    bool _leaving = false;
    bool _dropped = false;
};

void RequestQueue::Add(std::string text, int priority) {
    _requests->push_back(std::make_shared<Request>(std::move(text), priority, _requests, nullptr));
}

std::shared_ptr<IQueuedText> RequestQueue::AddForThisLink(std::string text, int priority, IExchanger::Unsent unsent) {
    if (!unsent) unsent = [] {};
    auto request = std::make_shared<Request>(std::move(text), priority, _requests, std::move(unsent));
    _requests->push_back(request);
    return request;
}

std::shared_ptr<IRequest> RequestQueue::Get(int minimumPriority) const {
    const auto first =
        std::ranges::max_element(*_requests, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    return first != _requests->end() && (*first)->Priority() >= minimumPriority ? *first : nullptr;
}

void RequestQueue::NewLink() {
    std::vector<IExchanger::Unsent> unsent;
    std::erase_if(*_requests, [&](const std::shared_ptr<Request>& request) {
        if (!request->ForThisLinkOnly()) return false;
        if (auto tell = request->Drop()) unsent.push_back(std::move(tell));
        return true;
    });
    // Once the queue is whole again, since a sender may queue another text as it hears.
    for (const auto& tell : unsent) tell();
}
