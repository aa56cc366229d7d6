#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/platform/network/network_error.h"

namespace engine {

struct HttpResponse {
    int status = 0;
    std::string body;

    /// Redirections are not followed, and are no errors.
    bool IsError() const { return status >= 400; }
};

/// Fetches an http:// or https:// address without blocking. Fails with NetworkError when no whole answer comes, and
/// with FormatError for a bad address.
Task<HttpResponse> HttpGet(std::string address, double timeLimitSeconds = 10);

} // namespace engine
