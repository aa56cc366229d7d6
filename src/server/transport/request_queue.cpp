#include "server/transport/request_queue.h"

#include <algorithm>

#include "engine/core/errors.h"

class RequestQueue::Request : public IRequest {
public:
    Request(std::string data, int priority, std::weak_ptr<Requests> queue)
        : _data(std::move(data)), _priority(priority), _queue(std::move(queue)) {}

    int Priority() const { return _priority; }
    /// By priority alone, so that among equals the older one stays first.
    int CompareTo(const Request& other) const { return (_priority > other._priority) - (_priority < other._priority); }
    const std::string& Data() const override { return _data; }

    void Сonfirm() override {
        // A queue that has been cleared, or has gone, holds nothing to take it out of.
        const auto queue = _queue.lock();
        if (queue && std::erase_if(*queue, [this](const auto& request) { return request.get() == this; }) == 0) {
            throw engine::InvalidOperationError("Request already Сonfirmed");
        }
    }

private:
    std::string _data;
    int _priority;
    std::weak_ptr<Requests> _queue;
};

void RequestQueue::Add(std::string text, int priority) {
    _requests->push_back(std::make_shared<Request>(std::move(text), priority, _requests));
}

std::shared_ptr<IRequest> RequestQueue::Get(int minimumPriority) const {
    const auto first =
        std::ranges::max_element(*_requests, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    return first != _requests->end() && (*first)->Priority() >= minimumPriority ? *first : nullptr;
}
