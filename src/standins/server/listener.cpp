#include "standins/server/listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace standins {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

/// A peer that sends more than this at once, or leaves this much unread, is cut off.
constexpr size_t kMostBufferedBytes = 16 << 20;
/// So that a peer that never pauses cannot hold up the frame.
constexpr int kMostHandlersPerPoll = 2000;

} // namespace

struct Listener::Hub {
    void Accept();

    Handlers handlers;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    std::map<int, std::shared_ptr<Connection>> connections;
    int lastId = 0;
};

class Listener::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, int id, tcp::socket socket) : _hub(hub), _id(id), _stream(std::move(socket)) {}

    void Start() { http::async_read(_stream.next_layer(), _buffer, _request, Then(&Connection::OnRequest)); }

    void Send(std::string text) {
        _unsentBytes += text.size();
        if (_unsentBytes > kMostBufferedBytes) return Close();
        _unsent.push_back(std::move(text));
        if (_unsent.size() == 1) Write();
    }

    /// The pending read fails, and that ends the connection.
    void Close() {
        beast::error_code ignored;
        _stream.next_layer().close(ignored);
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

    void OnRequest() {
        _buffer.clear();
        if (beast::websocket::is_upgrade(_request)) {
            _stream.read_message_max(kMostBufferedBytes);
            _stream.auto_fragment(false);
            return _stream.async_accept(_request, Then(&Connection::Read));
        }
        _response.result(_request.method() == http::verb::get ? _hub.handlers.get(std::string(_request.target()))
                                                              : static_cast<int>(http::status::method_not_allowed));
        _response.keep_alive(false);
        _response.prepare_payload();
        http::async_write(_stream.next_layer(), _response, Then(&Connection::End));
    }

    void Read() { _stream.async_read(_buffer, Then(&Connection::OnRead)); }

    void OnRead() {
        const std::string text = beast::buffers_to_string(_buffer.data());
        _buffer.clear();
        if (!_stream.next_layer().is_open()) return End();
        _hub.handlers.received(_id, text);
        Read();
    }

    void Write() { _stream.async_write(asio::buffer(_unsent.front()), Then(&Connection::OnWritten)); }

    void OnWritten() {
        _unsentBytes -= _unsent.front().size();
        _unsent.pop_front();
        if (!_unsent.empty()) Write();
    }

    void End() {
        Close();
        if (_hub.connections.erase(_id) > 0) _hub.handlers.closed(_id);
    }

    Hub& _hub;
    int _id;
    beast::websocket::stream<tcp::socket, false> _stream;
    beast::flat_buffer _buffer;
    http::request<http::empty_body> _request;
    http::response<http::empty_body> _response;
    std::deque<std::string> _unsent;
    size_t _unsentBytes = 0;
};

void Listener::Hub::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (!error) socket.set_option(tcp::no_delay(true), error);
        if (!error) {
            const int id = ++lastId;
            connections[id] = std::make_shared<Connection>(*this, id, std::move(socket));
            connections[id]->Start();
        }
        Accept();
    });
}

Listener::Listener(uint16_t port, Handlers handlers) : _hub(std::make_unique<Hub>()) {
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
