#pragma once

#include <exception>
#include <string_view>

#include "engine/core/signal.h"

namespace engine {

enum class LogLevel { Error = 0, Warning = 2, Info = 3, Exception = 4 };

/// The engine's log: standard error, plus whoever listens.
namespace Console {

void Write(LogLevel level, std::string_view line);
void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);
/// Reports an exception that nobody handled. Cancellation is not a failure and is passed over.
void Unhandled(std::exception_ptr error);

/// Raised for every line, printed or not.
Signal<LogLevel, std::string_view>& Written();
/// Lines less severe than `level` are no longer printed.
void PrintUpTo(LogLevel level);

} // namespace Console

/// Runs a call into game code; its exception is logged and ends only that call.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Console::Unhandled(std::current_exception());
    }
}

} // namespace engine
