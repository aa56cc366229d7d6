#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/platform/network/network_error.h"

namespace engine {

/// One WebSocket connection, polled on the main thread: nothing here blocks. It must be owned by a shared_ptr.
///
/// Operations fail with NetworkError, or with OperationCanceled after `Abort`. One send and one receive may be under
/// way at a time.
class WebSocketClient : public Object {
public:
    enum class State { None, Connecting, Open, Closed, Aborted };

    struct Options {
        double connectSeconds = 10;
        double keepAliveSeconds = 30;
        size_t sendBufferSize = 4096;
        size_t receiveBufferSize = 4096;
    };

    /// A piece of a message. It may end in the middle of a character.
    struct Part {
        std::string bytes;
        bool endOfMessage = false;
        /// The server has closed the connection in good order.
        bool close = false;
    };

    explicit WebSocketClient(Options options);
    ~WebSocketClient() override;

    /// wss:// takes TLS 1.2 or later and checks certificate and host name against the system's store. ws:// is for
    /// loopback only; any other address fails with FormatError.
    Task<> Connect(std::string address);
    /// One whole text message.
    Task<> Send(std::string text);
    Task<Part> Receive(size_t mostBytes);
    /// Drops the connection without a closing handshake.
    void Abort();

    bool IsOpen() const { return _state == State::Open; }
    std::string StateName() const;

private:
    struct Session;

    void KeepAlive();

    Options _options;
    State _state = State::None;
    std::unique_ptr<Session> _session;
};

} // namespace engine
