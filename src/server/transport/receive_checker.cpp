/*
 * Drains a queue shared with the receiver of the texts, passing them on in order of arrival from a
 * routine that runs as long as the component's process does.
 */
#include "server/transport/receive_checker.h"

#include "foundation/log/log.h"
#include "server/transport/web_socket_exchanger.h"

void ReceiveChecker::Init(std::shared_ptr<Queue> queue, float delaySeconds, int maxResponsesPerFrame) {
    _process.Start(Process(std::move(queue), delaySeconds, maxResponsesPerFrame), *this);
}

Routine ReceiveChecker::Process(std::shared_ptr<Queue> queue, float delaySeconds, int maxResponsesPerFrame) {
    while (true) {
        co_await Seconds(delaySeconds);
        // With a limit of 3 and 5 texts waiting, three go in this pass and two in the next.
        for (int left = maxResponsesPerFrame; left > 0 && !queue->empty(); --left) {
            // Taken out before delivery, since a handler may clear the queue while it still reads
            // the text.
            const std::string text = std::move(queue->front());
            queue->pop_front();
            Deliver(text);
        }
    }
}

void ReceiveChecker::Deliver(const std::string& text) {
    try {
        _received(text);
    } catch (const std::exception& error) {
        Log<WebSocketExchanger>::Error(error);
    }
}
