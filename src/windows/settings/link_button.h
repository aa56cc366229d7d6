/*
 * Reports a typed analytics event and then opens the link, both on a click of the button that is
 * wired up on creation.
 */
#pragma once

#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "foundation/prelude.h"
#include "services/analytics/events.h"
#include "services/analytics/game_analytics.h"

namespace Core::UI::Windows::Settings {

/// Opens one of the project's pages outside the game.
class LinkButton : public Component {
public:
    Ref<ui::Button> _button;
    std::string _link;
    LinkOpened::Type _type{};

    void Open() {
        // Analytics is optional here: without it the link still opens.
        if (_analytics) _analytics->Send(LinkOpened(_type));
        engine::Device::OpenUrl(_link);
    }

private:
    void Construct(std::shared_ptr<GameAnalytics> analytics) { _analytics = std::move(analytics); }
    INJECT(Construct);

    // The button must be assigned before this runs.
    void OnCreate() override { _button->SetListener(this, &LinkButton::Open); }

    std::shared_ptr<GameAnalytics> _analytics;
};

} // namespace Core::UI::Windows::Settings
