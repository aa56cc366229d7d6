#include "standins/server/listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace standins {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Milliseconds = std::chrono::milliseconds;

/// A peer that leaves this much unread is cut off.
constexpr size_t kMostUnsentBytes = 16 << 20;
/// So that a peer that never pauses cannot hold up the frame.
constexpr int kMostHandlersPerPoll = 2000;
/// What a text is read in; a buffer that a longer text grew is given back once the text is handled.
constexpr size_t kPieceBytes = 64 << 10;
/// Enough to hold the action and id that lead a text.
constexpr size_t kHeadBytes = 1024;

} // namespace

struct Listener::Hub {
    void Accept();
    /// Whether one more connection from the address is within the limits.
    bool Admits(const std::string& address) const {
        const auto found = perAddress.find(address);
        return std::ssize(connections) < limits.connections &&
               (found == perAddress.end() || found->second < limits.connectionsPerAddress);
    }

    Limits limits;
    Handlers handlers;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPause{io};
    std::map<int, std::shared_ptr<Connection>> connections;
    std::map<std::string, int> perAddress;
    int lastId = 0;
};

class Listener::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, int id, tcp::socket socket, std::string address)
        : _hub(hub), _id(id), _address(std::move(address)), _stream(std::move(socket)) {}

    const std::string& Address() const { return _address; }

    void Start() {
        Tcp().expires_after(Milliseconds(_hub.limits.handshakeMs));
        http::async_read(Tcp(), _buffer, _request, Then(&Connection::OnRequest));
    }

    void Send(std::string text) {
        _unsentBytes += text.size();
        if (_unsentBytes > kMostUnsentBytes) return Close();
        _unsent.push_back(std::move(text));
        if (_unsent.size() == 1) Write();
    }

    /// The pending read fails, and that ends the connection.
    void Close() {
        beast::error_code ignored;
        Tcp().socket().close(ignored);
    }

private:
    /// A completion handler that goes on with `next`, or ends the connection after an error.
    struct Continuation {
        void operator()(beast::error_code error, size_t = 0) const {
            if (error)
                self->End();
            else
                (*self.*next)();
        }

        std::shared_ptr<Connection> self;
        void (Connection::*next)();
    };

    Continuation Then(void (Connection::*next)()) { return {shared_from_this(), next}; }
    beast::tcp_stream& Tcp() { return _stream.next_layer(); }

    void OnRequest() {
        _buffer.clear();
        if (websocket::is_upgrade(_request)) {
            // From here on the link's own deadlines hold: the upgrade's, and the silence's, which its pings break.
            Tcp().expires_never();
            const auto handshake = Milliseconds(_hub.limits.handshakeMs);
            const auto idle = Milliseconds(_hub.limits.idleMs);
            _stream.set_option(websocket::stream_base::timeout{handshake, idle, /*keep_alive_pings=*/true});
            // Counted here instead, so that a text too long is still refused by name.
            _stream.read_message_max(0);
            _stream.auto_fragment(false);
            return _stream.async_accept(_request, Then(&Connection::Read));
        }
        _response.result(_request.method() == http::verb::get ? _hub.handlers.get(std::string(_request.target()))
                                                              : static_cast<int>(http::status::method_not_allowed));
        _response.keep_alive(false);
        _response.prepare_payload();
        http::async_write(Tcp(), _response, Then(&Connection::End));
    }

    void Read() { _stream.async_read_some(_buffer, kPieceBytes, Then(&Connection::OnPiece)); }

    void OnPiece() {
        if (!Tcp().socket().is_open()) return End();
        if (_buffer.size() > static_cast<size_t>(_hub.limits.messageBytes)) {
            if (_head.empty()) _head = beast::buffers_to_string(_buffer.data()).substr(0, kHeadBytes);
            _buffer.consume(_buffer.size());
        }
        if (!_stream.is_message_done()) return Read();

        if (_head.empty()) {
            const std::string text = beast::buffers_to_string(_buffer.data());
            _buffer.clear();
            _hub.handlers.received(_id, text);
        } else {
            _hub.handlers.tooLarge(_id, std::exchange(_head, {}));
        }
        _buffer.clear();
        if (_buffer.capacity() > kPieceBytes) _buffer.shrink_to_fit();
        if (Tcp().socket().is_open()) Read();
    }

    void Write() { _stream.async_write(asio::buffer(_unsent.front()), Then(&Connection::OnWritten)); }

    void OnWritten() {
        _unsentBytes -= _unsent.front().size();
        _unsent.pop_front();
        if (!_unsent.empty()) Write();
    }

    void End() {
        Close();
        if (_hub.connections.erase(_id) == 0) return;
        if (--_hub.perAddress[_address] <= 0) _hub.perAddress.erase(_address);
        _hub.handlers.closed(_id);
    }

    Hub& _hub;
    int _id;
    std::string _address;
    websocket::stream<beast::tcp_stream, false> _stream;
    beast::flat_buffer _buffer;
    /// Of a text that grew too long, while the rest of it is read and dropped.
    std::string _head;
    http::request<http::empty_body> _request;
    http::response<http::empty_body> _response;
    std::deque<std::string> _unsent;
    size_t _unsentBytes = 0;
};

void Listener::Hub::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
            // Most likely out of descriptors: trying again at once would only spin until one is free.
            acceptPause.expires_after(Milliseconds(limits.acceptPauseMs));
            return acceptPause.async_wait([this](beast::error_code) { Accept(); });
        }
        const tcp::endpoint peer = socket.remote_endpoint(error);
        const std::string address = error ? std::string() : peer.address().to_string();
        if (!error) socket.set_option(tcp::no_delay(true), error);
        // One over the limits is closed at once, as it goes out of scope.
        if (!error && Admits(address) && (!handlers.reachable || handlers.reachable())) {
            const int id = ++lastId;
            const auto connection = std::make_shared<Connection>(*this, id, std::move(socket), address);
            connections[id] = connection;
            ++perAddress[address];
            handlers.opened(id, address);
            connection->Start();
        }
        Accept();
    });
}

Listener::Listener(uint16_t port, const Limits& limits, Handlers handlers) : _hub(std::make_unique<Hub>()) {
    _hub->limits = limits;
    _hub->handlers = std::move(handlers);
    // Reusing the address lets it start on a port that a `KeptPort` holds, or that a server before it has just left.
    constexpr bool kReuseAddress = true;
    _hub->acceptor = tcp::acceptor(_hub->io, {asio::ip::address_v4::loopback(), port}, kReuseAddress);
    _hub->Accept();
}

Listener::~Listener() = default;

uint16_t Listener::Port() const {
    return _hub->acceptor.local_endpoint().port();
}

void Listener::Poll() {
    for (int handled = 0; handled < kMostHandlersPerPoll && _hub->io.poll_one() > 0;) ++handled;
}

void Listener::Send(int connection, std::string text) {
    if (const auto found = _hub->connections.find(connection); found != _hub->connections.end()) {
        found->second->Send(std::move(text));
    }
}

void Listener::DropConnections() {
    for (const auto& [id, connection] : _hub->connections) connection->Close();
}

} // namespace standins
