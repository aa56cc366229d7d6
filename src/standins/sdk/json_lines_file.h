#pragma once

#include <filesystem>

#include "engine/core/json.h"

namespace standins {

/// A record of what a service was told, one time-stamped JSON object a line. When it is full it replaces
/// "<name>.old" and starts afresh, so the two together stay within twice the limit.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path, uintmax_t maxBytes = 1 << 20)
        : _path(std::move(path)), _maxBytes(maxBytes) {}

    /// Never disturbs the game: a line that cannot be written is lost, with one warning for all of them.
    void Append(std::string_view event, engine::Json::Members details = {});

private:
    std::filesystem::path _path;
    uintmax_t _maxBytes;
    bool _warned = false;
};

} // namespace standins
