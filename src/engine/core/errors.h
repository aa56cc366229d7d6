#pragma once

#include <stdexcept>

namespace engine {

/// A call that the object's present state does not allow: a programming error.
struct InvalidOperationError : std::logic_error {
    using logic_error::logic_error;
};

/// Something absent or destroyed was used.
struct NullReferenceError : std::logic_error {
    using logic_error::logic_error;
};

/// Text that does not say what it should: malformed JSON, a bad number, a bad pattern.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Unwinds a task whose work is no longer wanted. It is never logged.
struct OperationCanceled : std::runtime_error {
    OperationCanceled() : runtime_error("The operation was canceled") {}
};

} // namespace engine
