/*
 * Makes shared materials from a few presets and sets properties by name, throwing for a name that
 * the setter does not take.
 */
#include "engine/render/material.h"

#include <string>

#include "engine/core/errors.h"

namespace engine {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view property) {
    throw InvalidOperationError("A material has no property " + std::string(property));
}

} // namespace

std::shared_ptr<Material> Material::Lit(Color tint) {
    // Members not named here keep their defaults, so this one is lit and opaque.
    return std::make_shared<Material>(Material{.tint = tint});
}

std::shared_ptr<Material> Material::Unlit(Color tint) {
    return std::make_shared<Material>(Material{.tint = tint, .lit = false});
}

std::shared_ptr<Material> Material::Transparent(Color tint) {
    return std::make_shared<Material>(Material{.tint = tint, .lit = false, .transparent = true});
}

void Material::SetColor(std::string_view property, Color value) {
    if (property != kTint) ThrowUnknown(property);
    tint = value;
}

void Material::SetFloat(std::string_view property, float value) {
    if (property == kOpacity) {
        opacity = value;
    } else if (property == kCutHeight) {
        // Filling the optional turns the cut on, even at height 0; no name here empties it again.
        cutHeight = value;
    } else {
        ThrowUnknown(property);
    }
}

} // namespace engine
