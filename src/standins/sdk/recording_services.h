#pragma once

#include "engine/platform/sdk/analytics.h"
#include "engine/platform/sdk/messaging.h"
#include "standins/sdk/json_lines_file.h"

// Services that only write down what they are told, leaving out keys, receipts, tokens and the device id.
namespace standins {

class RecordingAnalytics final : public engine::MobileAnalytics {
public:
    explicit RecordingAnalytics(JsonLinesFile file) : _file(std::move(file)) {}

    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    JsonLinesFile _file;
};

class RecordingEventReports final : public engine::EventReports {
public:
    explicit RecordingEventReports(JsonLinesFile file) : _file(std::move(file)) {}

    void ReportEvent(const std::string& name, const engine::Json::Members& parameters) override;

private:
    JsonLinesFile _file;
};

class RecordingAttribution final : public engine::Attribution {
public:
    explicit RecordingAttribution(JsonLinesFile file) : _file(std::move(file)) {}

    void Connect() override { _file.Append("connect"); }
    void ReportTransaction(const Transaction& transaction) override;

private:
    JsonLinesFile _file;
};

class RecordingPushMessaging final : public engine::PushMessaging {
public:
    explicit RecordingPushMessaging(JsonLinesFile file) : _file(std::move(file)) {}

    void RequestToken() override;

private:
    JsonLinesFile _file;
};

class RecordingNotifications final : public engine::LocalNotifications {
public:
    explicit RecordingNotifications(JsonLinesFile file) : _file(std::move(file)) {}

    std::optional<Notification> CreateNotification() override { return Notification(); }
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override { _file.Append("cancel", {{"id", id}}); }
    void Dismiss(int id) override { _file.Append("dismiss", {{"id", id}}); }

private:
    JsonLinesFile _file;
};

} // namespace standins
