/*
 * Speaks the WebSocket protocol over a Channel, in text messages. Connect opens the channel and
 * shakes hands under a time limit; Send and Receive then each wait for one operation and record in
 * the state how the connection ended. Between them KeepAlive sends pongs from the poll phase.
 * Errors pass through Channel::Check, so an abort surfaces as OperationCanceled and not as a lost
 * connection.
 */
#include "engine/platform/network/web_socket_client.h"

#include <boost/asio/post.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/platform/network/channel.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace detail {

// Beast finds these two by the stream's type.

void beast_close_socket(Channel& channel) {
    channel.Close();
}

// The handler is posted, not called, because an asynchronous operation must not complete inside
// the call that starts it.
template <class Handler>
void async_teardown(boost::beast::role_type, Channel& channel, Handler&& handler) {
    channel.Close();
    asio::post(channel.get_executor(), [handler = std::forward<Handler>(handler)]() mutable { handler(ErrorCode()); });
}

} // namespace detail

namespace websocket = boost::beast::websocket;
using Kind = NetworkError::Kind;

BOOST_DESCRIBE_ENUM(WebSocketClient::State, None, Connecting, Open, Closed, Aborted)

struct WebSocketClient::Session {
    std::shared_ptr<detail::Channel> channel;
    // The stream only refers to the channel, so the channel is declared first and outlives it.
    websocket::stream<detail::Channel&, /*deflateSupported=*/false> stream{*channel};
    /// No value while one is on its way.
    std::optional<double> nextKeepAlive;
};

WebSocketClient::WebSocketClient(Options options)
    : _options(options), _session(new Session{std::make_shared<detail::Channel>(options.receiveBufferSize)}) {
    _session->stream.text(true);
    _session->stream.auto_fragment(false);
    // Zero lifts Beast's limit on a whole message. Receive reads in parts, so the caller's
    // mostBytes bounds what one call holds.
    _session->stream.read_message_max(0);
    _session->stream.write_buffer_bytes(options.sendBufferSize);
    Runtime::EachFrame(Runtime::Phase::Poll, this, [this] { KeepAlive(); });
}

WebSocketClient::~WebSocketClient() {
    Abort();
}

Task<> WebSocketClient::Connect(std::string address) {
    // The state never returns to None, so a failed connection needs a new client. A bad address
    // throws before the state changes and does not use up the attempt.
    if (_state != State::None) throw InvalidOperationError("A WebSocket client connects once");
    const Url url = Url::Parse(address);
    if (url.scheme != "wss" && !(url.scheme == "ws" && url.IsLoopback())) {
        throw FormatError("Expected wss://, or ws:// on this machine: " + address);
    }

    detail::Channel& channel = *_session->channel;
    _state = State::Connecting;
    try {
        channel.SetTimeLimit(_options.connectSeconds);
        co_await channel.Open(url);
        co_await channel.Run(Kind::HandshakeFailed,
                             [&](auto done) { _session->stream.async_handshake(url.authority, url.target, done); });
    } catch (...) {
        Abort();
        throw;
    }
    // An open connection may rightly stay silent for long, so the limit covers connecting only.
    channel.SetTimeLimit(std::nullopt);
    _session->nextKeepAlive = Time::PreciseUnscaledNow() + _options.keepAliveSeconds;
    _state = State::Open;
}

Task<> WebSocketClient::Send(std::string text) {
    const auto error = co_await _session->channel->Try(
        [&](auto done) { _session->stream.async_write(boost::asio::buffer(text), done); });
    // The state changes only while open: if Receive saw the close or Abort ran during the wait,
    // that outcome stands.
    if (error && IsOpen()) _state = State::Aborted;
    _session->channel->Check(error, Kind::ConnectionLost);
}

Task<WebSocketClient::Part> WebSocketClient::Receive(size_t mostBytes) {
    Part part{.bytes = std::string(mostBytes, '\0')};
    const Promise<std::pair<detail::ErrorCode, size_t>> read;
    // The read writes straight into part.bytes, which therefore keeps its full size until the wait
    // is over and is trimmed afterwards: 10 bytes read into 4096 leave a string of 10.
    _session->stream.async_read_some(boost::asio::buffer(part.bytes),
                                     [read](detail::ErrorCode error, size_t size) { read.Set(error, size); });
    const auto [error, size] = co_await read.GetTask();

    part.close = error == websocket::error::closed;
    if (error && IsOpen()) _state = part.close ? State::Closed : State::Aborted;
    // A regular close is no failure: the caller gets a part with close set. Check still runs, so
    // an abort throws even then.
    _session->channel->Check(part.close ? detail::ErrorCode() : error, Kind::ConnectionLost);
    part.bytes.resize(size);
    part.endOfMessage = _session->stream.is_message_done();
    co_return part;
}

// The state is set before the channel closes, so operations that end because of it find the client
// no longer open and leave the state as it is.
void WebSocketClient::Abort() {
    _state = State::Aborted;
    _session->channel->Abort();
}

std::string WebSocketClient::StateName() const {
    return EnumName(_state);
}

void WebSocketClient::KeepAlive() {
    const double now = Time::PreciseUnscaledNow();
    if (!IsOpen() || !_session->nextKeepAlive || now < *_session->nextKeepAlive) return;

    // An unasked pong keeps routers from forgetting the connection and needs no answer.
    _session->nextKeepAlive.reset();
    _session->stream.async_pong({}, Weakly(this, [this, now](detail::ErrorCode) {
                                    // The next pong is due from the moment this one started: with
                                    // an interval of 30 seconds, one sent at 100 and finished at
                                    // 101 is followed at 130. Until it finishes the empty value
                                    // holds back a second pong.
                                    _session->nextKeepAlive = now + _options.keepAliveSeconds;
                                }));
}

} // namespace engine
