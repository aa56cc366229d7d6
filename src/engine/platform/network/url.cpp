#include "engine/platform/network/url.h"

#include <arpa/inet.h>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine {

Url Url::Parse(std::string_view text) {
    const auto require = [text](bool condition) {
        if (!condition) throw FormatError("Not a valid address: " + std::string(text));
    };
    constexpr auto kNone = std::string_view::npos;
    const size_t schemeEnd = text.find("://");
    // Spaces, control characters and non-ASCII bytes are refused, so none can reach a request
    // through the host or target.
    require(schemeEnd != kNone && std::ranges::all_of(text, [](char c) { return c > ' ' && c < 127; }));

    Url url{.scheme = ToLower(text.substr(0, schemeEnd))};
    require(url.IsSecure() || url.scheme == "ws" || url.scheme == "http");

    std::string_view rest = text.substr(schemeEnd + 3);
    rest = rest.substr(0, rest.find('#'));
    std::string_view host = rest.substr(0, rest.find_first_of("/?"));
    url.authority = host;
    url.target = rest.substr(host.size());
    if (!url.target.starts_with('/')) url.target.insert(0, "/");

    url.port = url.IsSecure() ? 443 : 80;
    // A bracketed IPv6 address without a port ends in "]", so its inner colons are left alone:
    // "[::1]" keeps the default port, while "[::1]:8080" is split at its last colon.
    if (const size_t colon = host.rfind(':'); colon != kNone && !host.ends_with(']')) {
        // A port that does not parse becomes 0, which the last check refuses.
        url.port = ParseNumber<uint16_t>(host.substr(colon + 1)).value_or(0);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    require(url.port != 0 && !host.empty() && host.find('@') == kNone);
    url.host = ToLower(host);
    return url;
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

} // namespace engine
