/*
 * Gives the things of the 3D world their colours as compile-time constants, so other constants can
 * be built from them. Natural ground and plants come first, then building materials, then plain
 * hues. Some are hex values of their own, while others are taken from the kit's palette and change
 * along with it.
 */
#pragma once

#include "kit/palette.h"

/// What the 3D world is made of.
namespace kit::world {

using engine::Color;

constexpr Color kShadow = Color::Hex(0x1f3340);

constexpr Color kGrass = palette::kGrass;
constexpr Color kMeadow = Color::Hex(0xa3da78);
constexpr Color kLeaf = Color::Hex(0x62b956);
constexpr Color kLime = Color::Hex(0x9ccf4f);
constexpr Color kPine = Color::Hex(0x3c9a5c);
constexpr Color kAutumn = Color::Hex(0xf2a541);
constexpr Color kBlossom = Color::Hex(0xf7a8c4);
constexpr Color kWater = Color::Hex(0x5fbfee);
constexpr Color kSand = Color::Hex(0xecd9a8);
constexpr Color kSoil = Color::Hex(0xb9854f);
constexpr Color kDarkSoil = Color::Hex(0x8a5c38);
constexpr Color kWheat = Color::Hex(0xf5cd52);
constexpr Color kSnow = Color::Hex(0xffffff);

constexpr Color kStone = Color::Hex(0xb9b4c8);
constexpr Color kDarkStone = Color::Hex(0x85809c);
constexpr Color kPaving = Color::Hex(0xeadfc6);
constexpr Color kAsphalt = Color::Hex(0x6c6884);
constexpr Color kPlaster = Color::Hex(0xfff3dc);
constexpr Color kBrick = Color::Hex(0xcf7a5a);
constexpr Color kWood = Color::Hex(0xd19a5b);
constexpr Color kTimber = Color::Hex(0x8f5d3a);
constexpr Color kIron = Color::Hex(0x4d4966);
constexpr Color kSteel = Color::Hex(0xc5d0e0);
constexpr Color kGlass = Color::Hex(0x6db6ee);
constexpr Color kGold = Color::Hex(0xffc93c);
constexpr Color kFire = Color::Hex(0xff8a2b);

// These five are palette colours named there by role and here by hue. Recolouring a role recolours
// whatever uses it here, and the hue in the name may then no longer fit.
constexpr Color kRed = palette::kDanger;
constexpr Color kBlue = palette::kInform;
constexpr Color kOrange = palette::kPremium;
constexpr Color kPurple = palette::kRare;
constexpr Color kGreen = palette::kConfirm;
constexpr Color kTeal = Color::Hex(0x35b0a6);
constexpr Color kPink = Color::Hex(0xf07fa8);

} // namespace kit::world
