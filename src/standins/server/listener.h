#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace standins {

/// Takes WebSocket connections and plain GETs on one loopback port. Handlers run only inside Poll.
class Listener {
public:
    struct Handlers {
        std::function<void(int connection, std::string_view text)> received;
        std::function<void(int connection)> closed;
        /// Given the path and query; gives the status.
        std::function<int(std::string_view target)> get;
    };

    Listener(uint16_t port, Handlers handlers);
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
