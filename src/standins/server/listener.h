#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "standins/server/limits.h"

namespace standins {

/// Takes WebSocket connections and plain GETs on one loopback port, within the limits. Handlers run only inside Poll.
class Listener {
public:
    struct Handlers {
        /// Before anything else of the connection; the address is the peer's, as text.
        std::function<void(int connection, const std::string& address)> opened;
        std::function<void(int connection, std::string_view text)> received;
        /// A text longer than the limit ended; only its head was kept.
        std::function<void(int connection, std::string_view head)> tooLarge;
        std::function<void(int connection)> closed;
        /// Given the path and query; gives the status.
        std::function<int(std::string_view target)> get;
        /// Asked before a new connection is taken; one that it turns away is closed at once.
        std::function<bool()> reachable;
    };

    Listener(uint16_t port, const Limits& limits, Handlers handlers);
    ~Listener();

    uint16_t Port() const;
    void Poll();
    /// Does nothing when the connection has gone.
    void Send(int connection, std::string text);
    void DropConnections();

private:
    class Connection;
    struct Hub;
    std::unique_ptr<Hub> _hub;
};

} // namespace standins
