#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Four bytes, as vertices and images hold a colour.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
};

/// sRGB channels from 0 to 1 with straight alpha. White unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color From(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    /// Each argument runs from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Darker(float share) const { return {r * (1 - share), g * (1 - share), b * (1 - share), a}; }
    constexpr Color Lighter(float share) const {
        return {r + (1 - r) * share, g + (1 - g) * share, b + (1 - b) * share, a};
    }
    /// Clamps, and rounds halves to even.
    Color32 Bytes() const;
    /// "#rrggbbaa".
    std::string ToHex() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

float SrgbToLinear(float channel);
float LinearToSrgb(float channel);

} // namespace engine
