#pragma once

#include <stdexcept>

#include "engine/core/json_mapping.h"

namespace Core::Network::Data::DeserializationExtentions {

/// Reads a record out of a loosely typed payload; null gives the empty record.
template <class T>
T As(const engine::Json& obj) {
    if (!obj.IsNull() && !obj.IsObject()) throw std::invalid_argument("obj: the value is not a JSON object");
    return engine::FromJson<T>(obj);
}

} // namespace Core::Network::Data::DeserializationExtentions

namespace DeserializationExtentions = Core::Network::Data::DeserializationExtentions;
