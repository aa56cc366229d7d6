#pragma once

// Heavy to compile: for this folder's sources only.

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/platform/network/network_error.h"
#include "engine/platform/network/url.h"

namespace engine::detail {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;

/// One TCP connection, with or without TLS, that makes progress when the frame polls it. It is a single stream type
/// to Beast, so the protocols on top are compiled once.
class Channel : public Object {
public:
    /// No single read takes more than `readLimit` bytes.
    explicit Channel(size_t readLimit = 65536);
    ~Channel() override;

    /// Finds the host, connects, and for a secure address verifies the peer.
    Task<> Open(Url url);
    /// Drops the connection; whatever waits on it ends with OperationCanceled at the next poll.
    void Abort();
    /// Drops the connection; whatever waits on it ends with an error code.
    void Close();
    /// Whatever still waits after this much unscaled time fails as timed out. No value lifts the limit.
    void SetTimeLimit(std::optional<double> seconds);

    /// Calls `start` with a completion handler and waits for it; throws `failure` when it reports an error.
    template <class Start>
    Task<> Run(NetworkError::Kind failure, Start start) {
        Check(co_await Try(std::move(start)), failure);
    }
    /// The same, leaving the error to the caller and `Check`.
    template <class Start>
    Task<ErrorCode> Try(Start start) {
        const Promise<ErrorCode> outcome;
        start([outcome](ErrorCode error, const auto&...) { outcome.Set(error); });
        return outcome.GetTask();
    }
    void Check(ErrorCode error, NetworkError::Kind failure) const;

    // What Asio asks of a stream.
    using executor_type = asio::io_context::executor_type;
    executor_type get_executor() { return _io.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        const auto filled = NonEmpty<asio::mutable_buffer>(buffers);
        Read(filled.empty() ? asio::mutable_buffer() : filled.front(), std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        Write(NonEmpty<asio::const_buffer>(buffers), std::forward<Handler>(handler));
    }

private:
    struct Tls;
    using Completion = asio::any_completion_handler<void(ErrorCode, size_t)>;

    template <class Buffer, class Buffers>
    static std::vector<Buffer> NonEmpty(const Buffers& buffers) {
        std::vector<Buffer> list(asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers));
        std::erase_if(list, [](const Buffer& buffer) { return buffer.size() == 0; });
        return list;
    }

    Task<std::vector<asio::ip::tcp::endpoint>> Resolve(Url url);
    Task<> Secure(std::string host);
    void Read(asio::mutable_buffer buffer, Completion completion);
    void Write(const std::vector<asio::const_buffer>& buffers, Completion completion);
    void Poll();

    asio::io_context _io{1};
    asio::ip::tcp::socket _socket{_io};
    std::unique_ptr<Tls> _tls;
    size_t _readLimit;
    std::optional<double> _deadline;
    bool _aborted = false;
    bool _timedOut = false;
};

} // namespace engine::detail
