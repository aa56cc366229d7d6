#pragma once

#include "engine/prelude.h"

namespace Emberfold::Analytics::AnalyticsSender {

// Carries the mini-game's events into the main game's analytics.

using Parameters = std::vector<std::pair<std::string, std::string>>;
using Realization = std::function<void(const std::string& name, const OrderedMap<std::string, Json>& parameters)>;

/// Events sent before there is one are only logged.
void SetRealization(Realization realization);
/// The first value of a key wins.
void Send(const std::string& name, const Parameters& parameters = {});
OrderedMap<std::string, Json> Convert(const Parameters& parameters);

} // namespace Emberfold::Analytics::AnalyticsSender
