/*
 * Hands each event straight to the SDK, copying the parameter map into a member list in the map's
 * order.
 */
#pragma once

#include "engine/platform/sdk/analytics.h"
#include "services/analytics/analytics.h"

namespace Core::Analytics {

/// The back-end over engine::EventReports, which needs no initialisation.
class EventReportAnalytics final : public IAnalytics {
public:
    bool Inited() const override { return true; }
    Task<> Init(CancellationToken) override { co_return; }
    // Takes the same path as other events, with an empty map for the parameters.
    void Send(const std::string& label) override { Send(label, {}); }

    void Send(const std::string& label, const ParameterMap& parametrs) override {
        engine::Sdk<engine::EventReports>().ReportEvent(label, Json::Members(parametrs.begin(), parametrs.end()));
    }
};

} // namespace Core::Analytics
