#pragma once

#include "services/analytics/analytics.h"

namespace Core::Analytics {

/// Logs each event and passes it to every back-end. Events sent before Init has ended are lost.
class AnalyticsSender : public Object {
public:
    /// Initialises the back-ends one after another. Once that has succeeded, further calls do nothing.
    Task<> Init(CancellationToken cancellation, std::vector<std::shared_ptr<IAnalytics>> analytics);

    void Send(const std::string& label);
    void Send(const std::string& label, const ParameterMap& data);
    /// Throws when a name repeats.
    void Send(const std::string& label, std::span<const Json::Member> data);

private:
    bool _inited = false;
    std::vector<std::shared_ptr<IAnalytics>> _analytics;
};

} // namespace Core::Analytics
