#pragma once

#include "windows/framework/window.h"

/// The server speaks a newer major protocol. Nothing closes this window; the store is the only way on.
class UpdateRequiredWindow : public Window {
public:
    Ref<ui::Text> _version;
    Ref<ui::Button> _update;

    void Init(const std::string& latestVersion) { _version->SetArgs(latestVersion); }

    static void OpenMarketUrl();
    /// Also quits, so that the store can replace the game.
    static void OpenMarket();

private:
    void OnStart() override { _update->SetListener(this, OpenMarket); }
};
