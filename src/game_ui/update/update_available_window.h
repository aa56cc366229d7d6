#pragma once

#include "windows/framework/window.h"

/// The server speaks a newer minor protocol; the player may go on without updating.
class UpdateAvailableWindow : public Window {
public:
    Ref<ui::Text> _version;
    Ref<ui::Button> _update, _skip, _close;

    /// `result` is completed when the player goes on.
    void Init(const std::string& latestVersion, Promise<bool> result);

private:
    void OnStart() override;
    void Exit();

    Promise<bool> _result;
};
