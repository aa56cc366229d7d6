/*
 * Tests by its keys whether a JSON value could be a given record, allowing extra keys.
 */
#include "foundation/reflection/json_object_extensions.h"

#include <algorithm>

bool JsonObjectExtensions::CanCast(const engine::Json& object, std::span<const std::string_view> fields) {
    // Without the check for emptiness, an empty object would pass for an empty field list.
    return object.IsObject() && !object.Fields().empty() &&
           std::ranges::all_of(fields, [&](std::string_view field) { return object.Contains(field); });
}
