#pragma once

#include "engine/prelude.h"

/// Why a request did not succeed: the server's refusal, or one of the client's own codes.
struct Error {
    static constexpr std::string_view ClientTimeoutCode = "CLIENT_TIMEOUT";
    static constexpr std::string_view ClientDisposedCode = "CLIENT_DISPOSED";
    /// The server answered, but with nothing that the client can read.
    static constexpr std::string_view ClientUnreadableCode = "CLIENT_UNREADABLE";
    /// No answer came, because the request never left: its link went first, or it was still queued when its time
    /// was up. The server has not carried it out, and never will.
    static constexpr std::string_view ClientNotSentCode = "CLIENT_NOT_SENT";

    std::string code;
    std::string message;

    std::string ToString() const { return "Code: " + code + ", Message: " + message; }
    bool operator==(const Error&) const = default;

    JSON_FIELDS(Error, code, message)
};

namespace ErrorExtentions {

/// No answer came in time. The client cannot tell whether the server carried the request out, unless it never went.
inline bool IsTimeout(const std::optional<Error>& error) {
    return error && (error->code == Error::ClientTimeoutCode || error->code == Error::ClientNotSentCode);
}

inline bool IsNotSent(const std::optional<Error>& error) {
    return error && error->code == Error::ClientNotSentCode;
}

/// An answer that cannot be read says as little of what the server did as no answer at all.
inline bool IsUnknownOutcome(const std::optional<Error>& error) {
    return IsTimeout(error) || (error && error->code == Error::ClientUnreadableCode);
}

} // namespace ErrorExtentions
