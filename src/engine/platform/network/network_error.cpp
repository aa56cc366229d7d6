/*
 * Builds error messages that begin with the kind's name, taken from the enumerators described
 * below.
 */
#include "engine/platform/network/network_error.h"

#include "engine/core/enum_names.h"

namespace engine {

// The macro records only the enumerators it is given, so a new Kind belongs in this list too.
BOOST_DESCRIBE_ENUM(NetworkError::Kind, HostNotFound, ConnectFailed, TlsFailed, HandshakeFailed, TimedOut,
                    ConnectionLost)

NetworkError::NetworkError(Kind kind, const std::string& cause)
    : runtime_error(EnumName(kind) + ": " + cause), _kind(kind) {}

std::string NetworkError::KindName() const {
    return EnumName(_kind);
}

} // namespace engine
