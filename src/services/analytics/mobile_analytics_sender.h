#pragma once

#include "services/analytics/analytics.h"

namespace Core::Analytics {

/// The back-end over engine::MobileAnalytics. It sends whether or not its initialisation succeeded.
class MobileAnalyticsSender final : public IAnalytics {
public:
    bool Inited() const override { return _inited; }
    Task<> Init(CancellationToken cancellation) override;
    void Send(const std::string& label) override;
    void Send(const std::string& label, const ParameterMap& parametrs) override;

private:
    bool _inited = false;
};

} // namespace Core::Analytics
