#pragma once

#include <boost/describe/enum.hpp>
#include <optional>

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "engine/platform/sdk/sdk.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Disabled, Missing, Outdated)

/// The analytics service that takes its parameters as text.
class MobileAnalytics : public Object {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual void SetCollectionEnabled(bool) {}
    virtual Task<DependencyStatus> CheckAndFixDependencies() { co_return DependencyStatus::Available; }
    virtual void LogEvent(const std::string& /*name*/, const Parameters&) {}
};

/// The analytics service whose parameters keep their kinds.
class EventReports : public Object {
public:
    virtual void ReportEvent(const std::string& /*name*/, const Json::Members& /*parameters*/) {}
};

/// Ties installs and revenue to the campaigns that brought them.
class Attribution : public Object {
public:
    struct Transaction {
        std::string productId;
        std::string currencyCode;
        int quantity = 1;
        double unitPrice = 0;
        std::optional<std::string> transactionId;
        std::string receipt;
        std::optional<std::string> signature;
    };

    virtual void SetApiKey(const std::string&) {}
    /// The platform's own app store, as opposed to a third party's.
    virtual void UseDefaultStore() {}
    virtual void Connect() {}
    virtual void ReportTransaction(const Transaction&) {}
};

} // namespace engine
