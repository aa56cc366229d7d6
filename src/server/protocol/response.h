#pragma once

#include "server/protocol/error.h"

template <class T = void>
struct Response;

/// How a request ended.
template <>
struct Response<void> {
    bool Success = false;
    std::optional<::Error> Error;

    bool TimedOut() const { return ErrorExtentions::IsTimeout(Error); }
    /// Timed out, or answered with nothing readable: the server may have done it or not, so the caller reads what
    /// came of it. A caller that can tell a request that never went (`NotSent`) knows it was not done.
    bool OutcomeUnknown() const { return ErrorExtentions::IsUnknownOutcome(Error); }
    bool NotSent() const { return ErrorExtentions::IsNotSent(Error); }
    /// Empty unless the request failed.
    std::string ErrorText() const { return Error ? Error->ToString() : ""; }
};

template <class T>
struct Response : Response<void> {
    /// The empty record unless the request succeeded.
    T Result{};
};
