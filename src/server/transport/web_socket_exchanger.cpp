/*
 * Runs one link at a time over a web socket. Connect ends the former link, opens a socket and
 * starts three loops that share a cancellation token: one sends from the request queue, one joins
 * received parts into whole texts, and one watches for the socket closing. Received texts wait in
 * a queue that the ReceiveChecker empties into the Received signal. A loss only raises
 * Disconnected; it is up to a listener to call Connect again.
 */
#include "server/transport/web_socket_exchanger.h"

#include "engine/platform/network/web_socket_client.h"
#include "foundation/log/log.h"
#include "server/transport/credential_mask.h"
#include "server/transport/receive_checker.h"

namespace {

using engine::NetworkError, engine::WebSocketClient;
using LinkLog = Log<WebSocketExchanger>;

constexpr double kKeepAliveSeconds = 1000;

} // namespace

WebSocketExchanger::WebSocketExchanger(SceneObject& holder, std::vector<std::string> uri, int responseMaxLength,
                                       int sendBuffer, int receiveBuffer)
    : _uri(std::move(uri)),
      _responseMaxLength(responseMaxLength),
      _sendBuffer(sendBuffer),
      _receiveBuffer(receiveBuffer) {
    if (_uri.empty() || std::min({responseMaxLength, sendBuffer, receiveBuffer}) <= 0) {
        throw std::invalid_argument("The link needs a server address and room in its buffers");
    }
    _checker = holder.Add<ReceiveChecker>();
    _checker->Received().Add(this, [this](const std::string& text) { _received(text); });
    // No delay and no limit, so each pass delivers everything that waits.
    _checker->Init(_responses, 0, std::numeric_limits<int>::max());
}

WebSocketExchanger::~WebSocketExchanger() {
    if (_checker) _checker->DestroyComponent();
}

void WebSocketExchanger::Send(std::string text, int priority) {
    _requests.Add(std::move(text), priority);
}

std::shared_ptr<IQueuedText> WebSocketExchanger::SendOnThisLink(std::string text, int priority, Unsent unsent) {
    return _requests.AddForThisLink(std::move(text), priority, std::move(unsent));
}

Task<bool> WebSocketExchanger::Connect(bool changeUrl) {
    if (_disposed) throw InvalidOperationError("WebSocketExchanger already disposed");
    ForceDisconnect();
    // A cancelled source stays cancelled, so each connection gets its own. The token is kept in a
    // local because a later Connect replaces the source while this one is still waiting.
    _cancellation = {};
    const CancellationToken token = _cancellation.Token();
    // Wraps round: with three addresses, index 2 is followed by 0.
    if (changeUrl) _uriIndex = (_uriIndex + 1) % _uri.size();

    const auto socket = std::make_shared<WebSocketClient>(WebSocketClient::Options{
        .keepAliveSeconds = kKeepAliveSeconds,
        .sendBufferSize = static_cast<size_t>(_sendBuffer),
        .receiveBufferSize = static_cast<size_t>(_receiveBuffer),
    });
    try {
        // _socket is not set until the connection stands, so ForceDisconnect can reach a socket
        // that is still connecting only through the token.
        const auto abortWhenCancelled = token.Register([socket] { socket->Abort(); });
        co_await socket->Connect(_uri[_uriIndex]);
    } catch (const NetworkError& error) {
        LinkLog::Error(error);
        co_return false;
    }

    // Raised before the send loop starts, so ordinary texts stay queued until SetMinimumPriority
    // lowers the gate.
    _minimumPriority = kSignInPriority;
    // Must come before the Connected signal: a text that a handler queues for this link would
    // otherwise be dropped along with those of the last one.
    _requests.NewLink();
    _connected();
    // A Connected handler may have disconnected or begun another Connect. Going on would store an
    // ended socket over the newer one.
    token.ThrowIfCancelled();
    _socket = socket;
    ExecuteSend(socket, token).Detach();
    ExecuteReceive(socket, token).Detach();
    CheckConnection(socket, token).Detach();
    co_return true;
}

void WebSocketExchanger::ForceDisconnect() {
    _cancellation.Cancel();
    // The member is emptied before the abort, so Status already gives "null" and a second call
    // finds nothing to abort.
    if (const Socket socket = std::exchange(_socket, nullptr)) socket->Abort();
}

std::string WebSocketExchanger::Status() const {
    return _socket ? _socket->StateName() : "null";
}

void WebSocketExchanger::Dispose() {
    if (std::exchange(_disposed, true)) return;
    LinkLog::Info("Dispose");
    ForceDisconnect();
    // Emptied in place, because the pump holds the same queue.
    _responses->clear();
    if (_checker) _checker->DestroyComponent();
}

Task<> WebSocketExchanger::ExecuteSend(Socket socket, CancellationToken token) {
    LinkLog::Info("ExecuteSend started at main");
    try {
        while (!token.IsCancelled()) {
            // Get leaves the request in the queue; Сonfirm takes it out. If the send fails in
            // between, an ordinary text is still there for the next connection.
            const auto request = _requests.Get(_minimumPriority);
            if (!request) {
                co_await Until([this] { return _requests.HaveRequests(_minimumPriority); }, token);
            } else if (socket->IsOpen()) {
                LinkLog::Info("Request: " + MaskCredentials(request->Data()));
                // Marked before the send begins, since from then on Withdraw must refuse and
                // NewLink must not report the text as unsent.
                request->Leaving();
                co_await socket->Send(request->Data());
                request->Сonfirm();
            } else {
                ReportClosed();
                break;
            }
        }
    } catch (const NetworkError& error) {
        LinkLog::Warn(error.KindName());
        _disconnected();
    } catch (const OperationCanceled&) {
    }
    LinkLog::Info("ExecuteSend breaked");
}

Task<> WebSocketExchanger::ExecuteReceive(Socket socket, CancellationToken token) {
    try {
        // Outlives a single pass, so parts add up: "ab" and then "c" marked as the end are queued
        // as "abc".
        std::string text;
        while (!token.IsCancelled()) {
            const auto part = co_await socket->Receive(_responseMaxLength);
            if (part.close) {
                ReportClosed();
                break;
            }
            text += part.bytes;
            if (!part.endOfMessage) continue;
            LinkLog::Info("Response: " + MaskCredentials(text));
            // The exchange also leaves the buffer empty for the next message.
            _responses->push_back(std::exchange(text, {}));
        }
    } catch (const NetworkError& error) {
        LinkLog::Warn(error.what());
        _disconnected();
    } catch (const OperationCanceled&) {
    }
    LinkLog::Info("ExecuteReceive breaked");
}

Task<> WebSocketExchanger::CheckConnection(Socket socket, CancellationToken token) {
    // Notices a closed socket even while the send loop is idle for want of texts. The receive loop
    // may report the same closing.
    co_await Until([socket] { return !socket->IsOpen(); }, token);
    ReportClosed();
}

void WebSocketExchanger::ReportClosed() {
    LinkLog::Warn("WebSocket disconnected");
    _disconnected();
}
