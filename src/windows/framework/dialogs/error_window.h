#pragma once

#include "server/protocol/error.h"
#include "server/protocol/typed_exchanger.h"
#include "windows/framework/window.h"

/// A server error as it came, for builds that show them.
class ErrorWindow : public Window {
public:
    Ref<ui::Text> _label, _message;
    Ref<ui::Button> _exit;

    void Init(const Error& error) { Init(error.code, error.message); }
    void Init(std::string label, std::string message);
};

/// Opens the error window for every error that the server sends.
class ErrorWindowSpawner : public Object, public IDisposable {
public:
    ErrorWindowSpawner(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<WindowsManager> windows);

    void Dispose() override { _exchanger->ErrorReceived().Remove(this); }

private:
    std::shared_ptr<ITypedExchanger> _exchanger;
    std::shared_ptr<WindowsManager> _windows;
};
