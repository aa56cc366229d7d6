/*
 * Separates what an event says from how it is sent. GameAnalytics::Send works on the interface
 * alone, and AnalyticsEvent implements it over a stored list that derived constructors fill.
 */
#pragma once

#include <string>

#include "engine/core/json.h"

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual std::string Name() const = 0;
    /// Goes up whenever the event's parameters change.
    virtual int Version() const = 0;
    // GameAnalytics::Send calls GetData only when this is true. AnalyticsEvent answers from its
    // stored list, so an override of GetData there is not asked while that list is empty.
    virtual bool ContainsData() const = 0;
    virtual engine::Json::Members GetData() const = 0;
};

/// An event whose parameters are known when it is made.
class AnalyticsEvent : public IAnalyticsEvent {
public:
    std::string Name() const final { return _name; }
    int Version() const final { return _version; }
    bool ContainsData() const final { return !_data.empty(); }
    engine::Json::Members GetData() const override { return _data; }

protected:
    AnalyticsEvent(std::string name, int version, engine::Json::Members data);

    void Add(std::string name, engine::Json value);

private:
    std::string _name;
    int _version;
    engine::Json::Members _data;
};

class NoDataAnalyticsEvent : public AnalyticsEvent {
protected:
    explicit NoDataAnalyticsEvent(const char* name);
};
