/*
 * Prefixes a nested JsonError with its place, building the path outwards.
 */
#include "engine/core/json_mapping.h"

namespace engine::detail {

void RethrowWithin(std::string_view place, const JsonError& error) {
    throw JsonError(std::string(place) + ": " + error.what());
}

} // namespace engine::detail
