/*
 * Hands each event to one replaceable function held in global state, then logs it, whether or not
 * it was forwarded.
 */
#include "minigame/ui/services/analytics_sender.h"

namespace Emberfold::Analytics::AnalyticsSender {
namespace {

struct Forwarder {
    Realization realization;
};

} // namespace

void SetRealization(Realization realization) {
    Global<Forwarder>().realization = std::move(realization);
}

void Send(const std::string& name, const Parameters& parameters) {
    const auto map = Convert(parameters);
    if (const auto& realization = Global<Forwarder>().realization) realization(name, map);
    Console::Info("Analytics sended: " + name + ", " + ToJson(map).Dump());
}

OrderedMap<std::string, Json> Convert(const Parameters& parameters) {
    OrderedMap<std::string, Json> map;
    // try_emplace leaves an existing key alone: a=1 followed by a=2 keeps 1, where operator[]
    // would end with 2.
    for (const auto& [key, value] : parameters) map.try_emplace(key, value);
    return map;
}

} // namespace Emberfold::Analytics::AnalyticsSender
