#pragma once

#include "engine/core/color.h"

namespace kit::palette {

using engine::Color;

constexpr Color kInk = Color::Hex(0x3a3350);
constexpr Color kMuted = Color::Hex(0x8a819e);
constexpr Color kPaper = Color::Hex(0xfff6e3);
constexpr Color kPaperEdge = Color::Hex(0xd9c49a);
constexpr Color kCard = Color::Hex(0xffffff);
constexpr Color kConfirm = Color::Hex(0x4cb85c);
constexpr Color kInform = Color::Hex(0x4596e6);
/// Gems, real money and ads.
constexpr Color kPremium = Color::Hex(0xf5a623);
/// What is lacking, and closing.
constexpr Color kDanger = Color::Hex(0xe5564f);
constexpr Color kDisabled = Color::Hex(0xb9b4c4);
constexpr Color kRare = Color::Hex(0x8e63d6);
constexpr Color kGrass = Color::Hex(0x8fcf6b);
constexpr Color kFog = Color::Hex(0xf4f7ff);

/// Text on a coloured or dark face.
constexpr Color kOnDark = kCard;
/// Sunk into paper: the track of a bar, the bed of a list.
constexpr Color kGroove = Color::Hex(0xeedfbf);
/// Over the world, behind a dialog.
constexpr Color kDim = Color::Hex(0x1f1a33, 0.6f);
/// The HUD's dark pills.
constexpr Color kNight = kInk.WithAlpha(0.9f);
constexpr Color kSky = Color::Hex(0x7cc4ee);

} // namespace kit::palette
