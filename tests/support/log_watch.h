#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

/// Records the log, and fails the test for every error that nobody expected by the time it goes.
class LogWatch : public engine::Object {
public:
    LogWatch();
    ~LogWatch() override;

    /// Lines of any level that contain the text.
    int Count(std::string_view text) const;
    /// Accepts the errors so far that contain the text, and tells how many there were.
    int TakeErrors(std::string_view text);
    /// Accepts past and future errors that contain the text.
    void Allow(std::string text) { _allowed.push_back(std::move(text)); }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    std::vector<std::string> _allowed;
};
