#pragma once

#include <cstdint>
#include <memory>

namespace standins {

/// A loopback port kept for servers that start on it one after another. It is bound without listening, so that a
/// connection while no server runs is refused as by a stopped server, and no other program takes the port in the
/// meantime, not even as an outgoing connection's local port. A `Listener` can share it because its acceptor reuses
/// the address.
class KeptPort {
public:
    /// Any free port.
    KeptPort();
    KeptPort(const KeptPort&) = delete;
    KeptPort& operator=(const KeptPort&) = delete;
    ~KeptPort();

    uint16_t Number() const;

private:
    struct Socket;
    std::unique_ptr<Socket> _socket;
};

} // namespace standins
