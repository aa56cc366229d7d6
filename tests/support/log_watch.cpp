/*
 * Copies each console line as it is written, keeps errors and exceptions in a second list, and
 * turns what remains there at destruction into one test failure.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace {

// Holds only a view, so the text must outlive the predicate.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

} // namespace

LogWatch::LogWatch() {
    engine::Console::Written().Add(this, [this](engine::LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) _errors.emplace_back(line);
    });
}

LogWatch::~LogWatch() {
    // Allowances are applied only now; until then TakeErrors still finds and counts allowed
    // errors.
    for (const std::string& text : _allowed) TakeErrors(text);
    if (!_errors.empty()) ADD_FAILURE() << _errors.size() << " unexpected error(s) logged, first: " << _errors.front();
}

int LogWatch::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_lines, Containing(text)));
}

int LogWatch::TakeErrors(std::string_view text) {
    return static_cast<int>(std::erase_if(_errors, Containing(text)));
}
