#pragma once

#include <exception>

#include "engine/core/log.h"

namespace DI {

/// Where the container reports its misuse.
class IErrorProvider {
public:
    virtual ~IErrorProvider() = default;
    virtual void Throw(std::exception_ptr error) = 0;
};

class ExceptionErrorProvider final : public IErrorProvider {
public:
    void Throw(std::exception_ptr error) override { std::rethrow_exception(error); }
};

/// Logs the error's kind and message, and lets the caller go on.
class EngineLogErrorProvider final : public IErrorProvider {
public:
    void Throw(std::exception_ptr error) override { engine::Console::Unhandled(error); }
};

} // namespace DI
