/*
 * Passes events on to the platform's MobileAnalytics. Init turns collection on, waits for the
 * dependency check and logs a first event, and only when all of that has worked does Inited()
 * become true. Both Send overloads call the SDK directly and do not consult that flag.
 */
#include "services/analytics/mobile_analytics_sender.h"

#include "engine/platform/device.h"
#include "engine/platform/sdk/analytics.h"

using engine::MobileAnalytics, engine::Sdk;

namespace Core::Analytics {

Task<> MobileAnalyticsSender::Init(CancellationToken) {
    Console::Info("Mobile analytics: Init called");
    // Off a mobile device Init ends here without touching the SDK, and Inited() stays false.
    if (!engine::Device::IsMobile()) co_return;

    Console::Info("Mobile analytics: initialising");
    Sdk<MobileAnalytics>().SetCollectionEnabled(true);
    const engine::DependencyStatus status = co_await Sdk<MobileAnalytics>().CheckAndFixDependencies();
    if (status != engine::DependencyStatus::Available) {
        Console::Error(Format("Mobile analytics: dependencies are not resolved: {0}", status));
        co_return;
    }

    Console::Info("Mobile analytics: dependencies are available");
    try {
        Send("initAnalytics");
        Console::Info("Mobile analytics: initialised");
        // Set after the first event, so that an exception from Send leaves it false.
        _inited = true;
    } catch (const std::exception& error) {
        Console::Info(Format("Mobile analytics: initialisation failed [{0}]", error.what()));
    }
}

void MobileAnalyticsSender::Send(const std::string& label) {
    Sdk<MobileAnalytics>().LogEvent(label, {});
}

void MobileAnalyticsSender::Send(const std::string& label, const ParameterMap& parametrs) {
    MobileAnalytics::Parameters texts;
    // Values of every type go out as text.
    for (const auto& [name, value] : parametrs) texts.emplace_back(name, TextForm(value));
    Sdk<MobileAnalytics>().LogEvent(label, texts);
}

} // namespace Core::Analytics
