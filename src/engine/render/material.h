#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

/// How triangles are shaded. Renderers share one through a pointer, so that a change shows on all of them.
struct Material {
    // Names for SetColor and SetFloat.
    static constexpr const char* kTint = "tint";
    static constexpr const char* kOpacity = "opacity";
    static constexpr const char* kCutHeight = "cutHeight";

    /// Shaded by the sun.
    static std::shared_ptr<Material> Lit(Color tint = kWhite);
    static std::shared_ptr<Material> Unlit(Color tint = kWhite);
    /// Unlit, and blended over what is behind it.
    static std::shared_ptr<Material> Transparent(Color tint = kWhite);

    /// Both throw for a name that materials do not have.
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);

    bool operator==(const Material&) const = default;

    /// Multiplies the vertex colours.
    Color tint;
    float opacity = 1;
    bool lit = true;
    /// Alpha counts, and nothing is hidden behind the surface. Drawn after everything opaque, far to near.
    bool transparent = false;
    bool twoSided = false;
    /// Shows through whatever stands in front.
    bool alwaysOnTop = false;
    /// Among transparent surfaces, lower orders are drawn first whatever their distance.
    int order = 0;

    /// Nothing above this world height is drawn, and a band of `cutGlow` runs below it.
    std::optional<float> cutHeight;
    Color cutGlow = Color::Hex(0xffe9a0);
    float cutGlowDepth = 2.5f;
};

} // namespace engine
