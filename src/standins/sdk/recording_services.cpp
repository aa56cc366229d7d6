#include "standins/sdk/recording_services.h"

#include "services/analytics/analytics.h"

namespace standins {
namespace {

Json::Members Masked(Json::Members parameters) {
    for (auto& [name, value] : parameters) {
        if (Core::Analytics::IsSecretParameter(name)) value = Core::Analytics::kMasked;
    }
    return {{"parameters", Json::MakeObject(std::move(parameters))}};
}

} // namespace

void RecordingAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    _file.Append(name, Masked({parameters.begin(), parameters.end()}));
}

void RecordingEventReports::ReportEvent(const std::string& name, const Json::Members& parameters) {
    _file.Append(name, Masked(parameters));
}

void RecordingAttribution::ReportTransaction(const Transaction& transaction) {
    _file.Append("transaction", {{"productId", transaction.productId},
                                 {"currency", transaction.currencyCode},
                                 {"quantity", transaction.quantity},
                                 {"unitPrice", transaction.unitPrice}});
}

void RecordingPushMessaging::RequestToken() {
    _file.Append("tokenIssued");
    tokenReceived(engine::NewGuid());
}

void RecordingNotifications::Schedule(const Notification& notification) {
    _file.Append("schedule", {{"id", ToJson(notification.id)},
                              {"title", notification.title},
                              {"body", notification.body},
                              {"due", ToJson(notification.deliveryUnixMs)}});
}

} // namespace standins
