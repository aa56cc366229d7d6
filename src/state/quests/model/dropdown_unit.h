#pragma once

#include <concepts>
#include <string>

#include "engine/render/sprite.h"

namespace Core::Quests {

/// What the quest editor can list in a drop-down.
template <class T>
concept IDropdownUnit = requires(const T& unit) {
    { unit.Id() } -> std::convertible_to<int>;
    { unit.Name() } -> std::convertible_to<std::string>;
    { unit.Sprite() } -> std::convertible_to<engine::Sprite>;
    { unit.Exists() } -> std::convertible_to<bool>;
};

} // namespace Core::Quests
