#include "services/hooks/ios_app_tracking_transparency.h"

#include "engine/core/wait.h"
#include "engine/platform/device.h"
#include "engine/platform/sdk/messaging.h"
#include "foundation/log/log.h"

namespace Plugins::SDK::IOSAppTracking {

/// A prompt asked for before the app has settled in front is never shown.
constexpr int kWaitTimeMs = 3000;

engine::Task<bool> IOSAppTrackingTransparency::Authorize() {
    if (engine::Device::CurrentPlatform() != engine::Platform::IOS) {
        Log<IOSAppTrackingTransparency>::Info("This build has no tracking consent prompt");
        co_return true;
    }
    co_await engine::Delay(kWaitTimeMs);
    co_return co_await engine::Sdk<engine::AppTracking>().RequestAuthorization();
}

} // namespace Plugins::SDK::IOSAppTracking
