/*
 * Fans each event out to the back-ends, in the order Init received them. `_inited` gates all
 * sending and is set only after the last back-end has initialised, so if one throws, the next Init
 * starts again from the first. The list overload builds a map and hands it to the map overload,
 * which does the logging.
 */
#include "services/analytics/analytics_sender.h"

#include "foundation/log/log.h"

namespace Core::Analytics {

Task<> AnalyticsSender::Init(CancellationToken cancellation, std::vector<std::shared_ptr<IAnalytics>> analytics) {
    if (_inited) co_return;
    _analytics = analytics;
    for (const auto& backEnd : analytics) co_await backEnd->Init(cancellation);
    _inited = true;
}

void AnalyticsSender::Send(const std::string& label) {
    if (!_inited) return;
    for (const auto& backEnd : _analytics) backEnd->Send(label);
}

void AnalyticsSender::Send(const std::string& label, const ParameterMap& data) {
    if (!_inited) {
        return Log<AnalyticsSender>::Warn(
            Format("Try to set event before analytics inited. Event name: \"{0}\"", label));
    }

    std::string entry = Format("Emit: \"{0}\"\n", label);
    for (const auto& [name, value] : data) {
        // A null secret is logged as empty text, not as the mask, so the log still shows that it
        // was absent.
        entry += Format("{0} : {1}\n", name, IsSecretParameter(name) && !value.IsNull() ? kMasked : TextForm(value));
    }
    Log<AnalyticsSender>::Info(entry);
    for (const auto& backEnd : _analytics) backEnd->Send(label, data);
}

void AnalyticsSender::Send(const std::string& label, std::span<const Json::Member> data) {
    if (!_inited) return;
    ParameterMap map;
    for (const auto& [name, value] : data) AddParameter(map, name, value);
    Send(label, map);
}

} // namespace Core::Analytics
