#pragma once

#include "engine/prelude.h"

namespace Core::Analytics {

/// Values are texts, numbers, booleans or null; an enumeration travels as its member's name.
using ParameterMap = OrderedMap<std::string, Json>;

/// Throws when the name is already there.
void AddParameter(ParameterMap& map, const std::string& name, Json value);
/// Empty for null, "True" and "False" for booleans, and whole numbers without a fraction.
std::string TextForm(const Json& value);
/// A guest signs in with this parameter's value alone, so whatever is written on the device shows kMasked for it.
bool IsSecretParameter(std::string_view name);
constexpr std::string_view kMasked = "***";

/// One analytics back-end.
class IAnalytics : public Object {
public:
    virtual bool Inited() const = 0;
    virtual Task<> Init(CancellationToken cancellation) = 0;
    virtual void Send(const std::string& label) = 0;
    virtual void Send(const std::string& label, const ParameterMap& parametrs) = 0;
};

} // namespace Core::Analytics
