/*
 * Starts the ad service and turns the report from its `initialized` event into the result of one
 * awaited call. Init configures the SDK and waits; the listener from OnCreate puts the errors in a
 * mailbox, and OnUpdate takes them out and completes the wait. The component therefore has to be
 * created before Init is called, and must keep being updated while it waits.
 */
#include "services/ads/mediation_instance.h"

#include "engine/platform/device.h"
#include "engine/platform/sdk/ad_mediation.h"
#include "server/device/device_id.h"

using engine::AdMediation;

namespace Core::Ads::MediationStack {

const std::string& MediationInstance::AppKey() const {
    // Any platform other than Android gets the iOS key.
    return engine::Device::CurrentPlatform() == engine::Platform::Android ? _androidAppKey : _iosAppKey;
}

Task<bool> MediationInstance::Init(std::shared_ptr<IDeviceId> deviceId, bool fullLogging) {
    if (_inited) co_return true;
    if (_initialized.Waiting()) throw InvalidOperationError("MediationInstance already initing");

    constexpr int kAdKinds = static_cast<int>(AdInitType::RewardedVideo);
    Log<MediationInstance>::Info(Format("Init, adtypes: {0}, {1}", _adTypes, kAdKinds));
    auto& ads = engine::Sdk<AdMediation>();
    ads.SetLogLevel(fullLogging ? AdMediation::LogLevel::Verbose : AdMediation::LogLevel::Debug);
    ads.SetUserId(deviceId->Value());
    ads.Initialize(AppKey(), kAdKinds);
    co_return co_await _initialized.Wait(Lifetime());
}

void MediationInstance::OnCreate() {
    _handler = engine::Sdk<AdMediation>().initialized.Listen(
        [report = _report](const std::vector<std::string>& errors) { report->Set(errors); });
}

void MediationInstance::OnUpdate() {
    const auto errors = _report->Get();
    if (!errors) return;
    Log<MediationInstance>::Info("OnInitializationFinished");
    if (_initialized.Setted()) return;

    for (const std::string& error : *errors) Log<MediationInstance>::Error(error);
    // An empty list means success; `_inited` then lets later Init calls return at once.
    _inited = errors->empty();
    _initialized.Set(_inited);
}

void MediationInstance::OnDestroy() {
    _handler.reset();
}

} // namespace Core::Ads::MediationStack
