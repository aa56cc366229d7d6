/*
 * Stores an event's name, version and parameters as given; a repeated parameter name is noticed
 * only when GameAnalytics::Send merges the list.
 */
#include "services/analytics/analytics_event.h"

AnalyticsEvent::AnalyticsEvent(std::string name, int version, engine::Json::Members data)
    : _name(std::move(name)), _version(version), _data(std::move(data)) {}

void AnalyticsEvent::Add(std::string name, engine::Json value) {
    _data.emplace_back(std::move(name), std::move(value));
}

NoDataAnalyticsEvent::NoDataAnalyticsEvent(const char* name) : AnalyticsEvent(name, 1, {}) {}
