#pragma once

#include <deque>

#include "server/transport/connection.h"
#include "server/transport/request_queue.h"

namespace engine {
class WebSocketClient;
}
class ReceiveChecker;

/// A link to the game's server: the one that the game signs in on, or one that an errand opens beside it (`OwnLink`).
/// Queued texts outlast any single connection.
class WebSocketExchanger : public Object, public IExchanger, public IConnection, public IDisposable {
public:
    /// `holder` carries the receive pump and must outlive scene loads. Nothing connects yet.
    WebSocketExchanger(SceneObject& holder, std::vector<std::string> uri, int responseMaxLength, int sendBuffer,
                       int receiveBuffer);
    ~WebSocketExchanger() override;

    Signal<const std::string&>& Received() override { return _received; }
    void Send(std::string text, int priority) override;
    std::shared_ptr<IQueuedText> SendOnThisLink(std::string text, int priority, Unsent unsent) override;

    Signal<>& Connected() override { return _connected; }
    Signal<>& Disconnected() override { return _disconnected; }
    int MinimumPriority() const override { return _minimumPriority; }
    void SetMinimumPriority(int priority) override { _minimumPriority = priority; }
    /// Fails for an address that is not valid, and is cancelled by a later Connect or ForceDisconnect.
    Task<bool> Connect(bool changeUrl) override;
    void ForceDisconnect() override;
    void DropQueued() override { _requests.Clear(); }

    /// The socket's state by name, or "null".
    std::string Status() const;
    void Dispose() override;

private:
    using Socket = std::shared_ptr<engine::WebSocketClient>;

    // The three loops of one connection; each ends quietly when the token is cancelled.
    Task<> ExecuteSend(Socket socket, CancellationToken token);
    Task<> ExecuteReceive(Socket socket, CancellationToken token);
    Task<> CheckConnection(Socket socket, CancellationToken token);
    void ReportClosed();

    std::vector<std::string> _uri;
    size_t _uriIndex = 0;
    int _responseMaxLength;
    int _sendBuffer;
    int _receiveBuffer;

    RequestQueue _requests;
    std::shared_ptr<std::deque<std::string>> _responses = std::make_shared<std::deque<std::string>>();
    Ref<ReceiveChecker> _checker;
    Socket _socket;
    CancellationSource _cancellation;
    int _minimumPriority = kOrdinaryPriority;
    bool _disposed = false;

    Signal<const std::string&> _received;
    Signal<> _connected;
    Signal<> _disconnected;
};
