#include "engine/core/color.h"

#include <charconv>
#include <cstdio>

#include "engine/core/math.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        const float pure = Clamp01(std::abs(Repeat(hue + phase, 1) * 6 - 3) - 1);
        return value * Lerp(1.f, pure, saturation);
    };
    return {channel(1), channel(2.f / 3), channel(1.f / 3), 1};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

Color32 Color::Bytes() const {
    // Adding and taking away 1.5 * 2^23 rounds as RoundHalfEven does, without a call: merging meshes does this for
    // every vertex.
    constexpr float kRounder = 0x1.8p23f;
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + kRounder - kRounder); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

std::string Color::ToHex() const {
    const Color32 bytes = Bytes();
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", bytes.r, bytes.g, bytes.b, bytes.a);
    return text;
}

float SrgbToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float channel) {
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

} // namespace engine
