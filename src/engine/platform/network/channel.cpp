/*
 * Carries one TCP connection on an io_context that runs only inside Poll, once a frame, so its
 * completion handlers never run on another thread. Open finds the host, connects and adds TLS
 * where the address asks for it; reads and writes then go through the TLS stream if there is one.
 * Abort and the time limit each raise a flag and close the socket, which makes pending operations
 * complete with an error, and Check turns the flag into the matching exception.
 */
#include "engine/platform/network/channel.h"

#include <boost/asio/ssl.hpp>
#include <future>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/wait.h"
#include "engine/scene/runtime.h"

namespace engine::detail {
namespace {

using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;
using Kind = NetworkError::Kind;

/// Keeps a peer that never stops talking from holding up the frame.
constexpr int kMostHandlersPerPoll = 4096;

std::optional<asio::ip::address> NumericAddress(const std::string& host) {
    ErrorCode error;
    const auto address = asio::ip::make_address(host, error);
    return error ? std::nullopt : std::optional(address);
}

/// Blocks for as long as the name service takes.
Endpoints LookUp(const Url& url) {
    // The lookup runs on a thread of its own, so it uses a private io_context and leaves the
    // channel's alone. A failed lookup yields an empty list, which Open reports as HostNotFound.
    asio::io_context io;
    ErrorCode ignored;
    Endpoints endpoints;
    for (const auto& entry : tcp::resolver(io).resolve(url.host, std::to_string(url.port), ignored)) {
        endpoints.push_back(entry.endpoint());
    }
    return endpoints;
}

// Demands TLS 1.2 or later and a certificate that chains to the system's default roots. The host
// name is not part of the context; Secure sets it on the session.
asio::ssl::context VerifyingContext() {
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_default_verify_paths();
    context.set_verify_mode(asio::ssl::verify_peer);
    return context;
}

} // namespace

struct Channel::Tls {
    explicit Tls(tcp::socket& socket) : stream(socket, context) {}

    // Declared before the stream, which is built from it.
    asio::ssl::context context = VerifyingContext();
    asio::ssl::stream<tcp::socket&> stream;
};

Channel::Channel(size_t readLimit) : _readLimit(readLimit) {
    Runtime::EachFrame(Runtime::Phase::Poll, this, [this] { Poll(); });
}

// Defined here because the header only declares Tls, and destroying the unique_ptr needs the whole
// type.
Channel::~Channel() = default;

Task<> Channel::Open(Url url) {
    const Endpoints endpoints = co_await Resolve(url);
    Check(endpoints.empty() ? asio::error::host_not_found : ErrorCode(), Kind::HostNotFound);

    ErrorCode error;
    for (const tcp::endpoint& endpoint : endpoints) {
        // Discards the socket of the attempt before, so that async_connect opens a new one of the
        // endpoint's own protocol, IPv4 or IPv6.
        Close();
        error = co_await Try([&](auto done) { _socket.async_connect(endpoint, done); });
        // An abort or a timeout shows up as a failed attempt too; without these flags the loop
        // would go on to the next endpoint.
        if (!error || _aborted || _timedOut) break;
    }
    if (!error) _socket.set_option(tcp::no_delay(true), error);
    Check(error, Kind::ConnectFailed);
    if (url.IsSecure()) co_await Secure(url.host);
}

// Numeric addresses and loopback names are answered at once, the latter with IPv4 before IPv6.
// Other names go to a thread that is asked once a frame whether it is done.
Task<Endpoints> Channel::Resolve(Url url) {
    if (const auto address = NumericAddress(url.host)) co_return Endpoints{{*address, url.port}};
    if (url.IsLoopback()) {
        co_return Endpoints{{asio::ip::address_v4::loopback(), url.port}, {asio::ip::address_v6::loopback(), url.port}};
    }

    // Asio's own resolver joins its thread when it goes, which would stall a frame. This one is simply left behind.
    std::packaged_task lookUp([url] { return LookUp(url); });
    auto answer = lookUp.get_future();
    // The future of a packaged_task does not wait in its destructor, so this coroutine may end
    // while the thread still runs. The thread works on its own copy of the url.
    std::thread(std::move(lookUp)).detach();
    while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await NextFrame();
        // With no error to report, this throws only after an abort or a timeout.
        Check({}, Kind::HostNotFound);
    }
    co_return answer.get();
}

Task<> Channel::Secure(std::string host) {
    _tls = std::make_unique<Tls>(_socket);
    SSL* const session = _tls->stream.native_handle();
    // The name must be set before the handshake, which compares the certificate with it. A numeric
    // address is not sent as the server name, since that TLS extension carries host names only.
    const bool named = SSL_set1_host(session, host.c_str()) == 1 &&
                       (NumericAddress(host) || SSL_set_tlsext_host_name(session, host.c_str()) == 1);
    if (!named) throw NetworkError(Kind::TlsFailed, "Cannot verify the name " + host);
    co_await Run(Kind::TlsFailed,
                 [&](auto done) { _tls->stream.async_handshake(asio::ssl::stream_base::client, done); });
}

void Channel::Abort() {
    _aborted = true;
    Close();
}

void Channel::Close() {
    ErrorCode ignored;
    _socket.close(ignored);
}

void Channel::SetTimeLimit(std::optional<double> seconds) {
    // The deadline is one absolute moment, so the limit spans all steps that follow and does not
    // start afresh for each.
    _deadline = seconds ? std::optional(Time::PreciseUnscaledNow() + *seconds) : std::nullopt;
}

// The flags come before the error, because closing the socket makes the pending operation report a
// mere cancellation. An abort outranks a timeout.
void Channel::Check(ErrorCode error, Kind failure) const {
    if (_aborted) throw OperationCanceled();
    if (_timedOut) throw NetworkError(Kind::TimedOut, "The peer did not answer in time");
    if (error) throw NetworkError(failure, error.message());
}

void Channel::Read(asio::mutable_buffer buffer, Completion completion) {
    const auto part = asio::buffer(buffer, _readLimit);
    auto done = [completion = std::move(completion)](ErrorCode error, size_t size) mutable { completion(error, size); };
    if (_tls) {
        _tls->stream.async_read_some(part, std::move(done));
    } else {
        _socket.async_read_some(part, std::move(done));
    }
}

void Channel::Write(const std::vector<asio::const_buffer>& buffers, Completion completion) {
    auto done = [completion = std::move(completion)](ErrorCode error, size_t size) mutable { completion(error, size); };
    if (_tls) {
        _tls->stream.async_write_some(buffers, std::move(done));
    } else {
        _socket.async_write_some(buffers, std::move(done));
    }
}

void Channel::Poll() {
    // An io_context that has run out of work counts as stopped, and poll_one would do nothing
    // until it is restarted.
    _io.restart();
    for (int left = kMostHandlersPerPoll; left > 0 && _io.poll_one() > 0;) --left;
    if (_deadline && Time::PreciseUnscaledNow() >= *_deadline) {
        _timedOut = true;
        Close();
    }
}

} // namespace engine::detail
