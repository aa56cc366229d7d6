/*
 * Asks the platform once, when the component is created, for a vertical sync count of 1 and a
 * target of 60 frames a second.
 */
#pragma once

#include "engine/platform/application.h"
#include "engine/prelude.h"

namespace Emberfold {

class FramerateApplyer final : public Component {
    static constexpr int kTargetFramerate = 60;
    static constexpr int kVSyncMode = 1;

    void OnCreate() override {
        engine::Application::SetVSyncCount(kVSyncMode);
        engine::Application::SetTargetFrameRate(kTargetFramerate);
    }
};

} // namespace Emberfold
