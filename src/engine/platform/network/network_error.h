#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// The network or the peer let us down; trying again later may work.
class NetworkError : public std::runtime_error {
public:
    enum class Kind { HostNotFound, ConnectFailed, TlsFailed, HandshakeFailed, TimedOut, ConnectionLost };

    NetworkError(Kind kind, const std::string& cause);

    std::string KindName() const;

private:
    Kind _kind;
};

} // namespace engine
