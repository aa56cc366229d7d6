/*
 * Sends each line to standard error if its level passes the threshold, and to the listeners of one
 * shared signal regardless. The shorthands and the exception reporter all end in Write.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace engine::Console {
namespace {

LogLevel leastPrinted = LogLevel::Info;

const char* Prefix(LogLevel level) {
    return level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
}

} // namespace

void Write(LogLevel level, std::string_view line) {
    // A greater number is less severe, except Exception, which has the highest and so needs its
    // own test. At a threshold of Warning (2), Info (3) is dropped and Error (0) printed.
    if (level <= leastPrinted || level == LogLevel::Exception) {
        // The view need not end in a null character, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
    Written()(level, line);
}

void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}

void Warn(std::string_view line) {
    Write(LogLevel::Warning, line);
}

void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Unhandled(std::exception_ptr error) {
    try {
        // `error` must not be null; Guarded calls this from inside a catch block, where an
        // exception is current.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& failure) {
        Write(LogLevel::Exception, ShortTypeName(typeid(failure)) + ": " + failure.what());
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

Signal<LogLevel, std::string_view>& Written() {
    // Not a Global: what is logged while a run shuts down must still be heard.
    static Signal<LogLevel, std::string_view> written;
    return written;
}

void PrintUpTo(LogLevel level) {
    leastPrinted = level;
}

} // namespace engine::Console
