#pragma once

#include "engine/render/sprite.h"

namespace kit {

/// White symbols for controls, which take any tint. Things of the game are emoji, or art of their own.
namespace icons {

constexpr const char* kClose = "art/symbols/close.svg";
constexpr const char* kCheck = "art/symbols/check.svg";
constexpr const char* kPlus = "art/symbols/plus.svg";
constexpr const char* kLeft = "art/symbols/left.svg";
constexpr const char* kRight = "art/symbols/right.svg";
constexpr const char* kUp = "art/symbols/up.svg";
constexpr const char* kDown = "art/symbols/down.svg";
/// Leads from one thing to another.
constexpr const char* kArrow = "art/symbols/arrow.svg";
/// Watch an ad.
constexpr const char* kPlay = "art/symbols/play.svg";
/// Also turns a building.
constexpr const char* kRefresh = "art/symbols/refresh.svg";
constexpr const char* kInfo = "art/symbols/info.svg";

} // namespace icons

inline bool IsSymbol(const engine::Sprite& sprite) {
    return sprite.Name().starts_with("art/symbols/");
}

} // namespace kit
