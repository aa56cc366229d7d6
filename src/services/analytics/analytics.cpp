/*
 * Shared rules for event parameters: names stay unique within a map, and each value has one text
 * form for the log.
 */
#include "services/analytics/analytics.h"

namespace Core::Analytics {

void AddParameter(ParameterMap& map, const std::string& name, Json value) {
    if (!map.try_emplace(name, std::move(value)).second) {
        throw InvalidOperationError("The analytics parameter " + name + " is repeated");
    }
}

std::string TextForm(const Json& value) {
    if (value.IsNull()) return "";
    if (value.IsBool()) return ToText(value.AsBool());
    if (value.IsString()) return value.AsString();
    const std::string text = value.Dump();
    // A dump of "5.0" becomes "5", while "2.5" is left as it is.
    return text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
}

bool IsSecretParameter(std::string_view name) {
    return name == "deviceId";
}

} // namespace Core::Analytics
