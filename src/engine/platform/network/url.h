#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A ws, wss, http or https address, taken apart.
struct Url {
    std::string scheme;
    /// An IPv6 address comes without its brackets.
    std::string host;
    uint16_t port = 0;
    /// Host and port as they were written.
    std::string authority;
    /// Path and query; at least "/".
    std::string target;

    /// Throws FormatError for anything else.
    static Url Parse(std::string_view text);

    bool IsSecure() const { return scheme == "wss" || scheme == "https"; }
    /// Judged by the text alone: "localhost" or a numeric loopback address.
    bool IsLoopback() const;
};

} // namespace engine
