#pragma once

#include "engine/ui/image.h"
#include "kit/palette.h"

/// The shapes that the kit's pieces share.
namespace kit::skins {

using engine::ui::Skin;

/// A radius that makes any box a pill or a circle.
constexpr float kRound = 1000;

constexpr Skin kPanel{.radius = 56, .lip = 14, .lipColor = palette::kPaperEdge, .shadow = 48};
constexpr Skin kCard{.radius = 36, .lip = 5, .lipColor = palette::kGroove};
constexpr Skin kButton{.radius = 40, .sheen = 0.2f, .lip = 12};
constexpr Skin kTile{.radius = 44, .lip = 12, .lipColor = palette::kPaperEdge, .shadow = 24};

} // namespace kit::skins
