#pragma once

#include <string>

#include "engine/core/json_mapping.h"

namespace Plugins::SDK::EnumUtils {

template <class T>
struct EnumStringConverter {
    static constexpr std::string_view DefaultEnumValue = "invalid";

    /// The text that the value travels as, from its enumeration's WireNames.
    static std::string GetString(T value) {
        if constexpr (engine::detail::TextEnum<T>) {
            for (const auto& member : WireNames(value)) {
                if (member.value == value && !member.name.empty()) return std::string(member.name);
            }
        }
        return std::string(DefaultEnumValue);
    }
};

} // namespace Plugins::SDK::EnumUtils

using Plugins::SDK::EnumUtils::EnumStringConverter;
