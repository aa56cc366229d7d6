/*
 * Sends one GET over a fresh Channel and reads the whole answer into memory. The time limit is set
 * before Open, so it spans lookup, connection, TLS, request and response together.
 */
#include "engine/platform/network/http.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "engine/platform/network/channel.h"

namespace engine {

Task<HttpResponse> HttpGet(std::string address, double timeLimitSeconds) {
    namespace http = boost::beast::http;
    constexpr auto kFailure = NetworkError::Kind::ConnectionLost;
    constexpr int kVersion = 11;

    const Url url = Url::Parse(address);
    // The prefix is enough, as Url::Parse lets through only ws, wss, http and https.
    if (!url.scheme.starts_with("http")) throw FormatError("Expected http:// or https://: " + address);
    const auto channel = std::make_shared<detail::Channel>();
    channel->SetTimeLimit(timeLimitSeconds);
    co_await channel->Open(url);

    http::request<http::empty_body> request(http::verb::get, url.target, kVersion);
    request.set(http::field::host, url.authority);
    request.keep_alive(false);
    // The operations refer to the request, buffer and response without owning them; as locals of
    // the coroutine these outlive each wait.
    co_await channel->Run(kFailure, [&](auto done) { http::async_write(*channel, request, done); });

    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    co_await channel->Run(kFailure, [&](auto done) { http::async_read(*channel, buffer, response, done); });
    co_return HttpResponse{static_cast<int>(response.result_int()), std::move(response.body())};
}

} // namespace engine
