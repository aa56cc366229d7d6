#pragma once

#include "engine/audio/audio_clip.h"

/// The interface's stock sounds: `kit::sounds::Play(kit::sounds::Coins())`.
namespace kit::sounds {

/// The mixer group that Play uses, unless a scene with volumes of its own has routed it elsewhere.
inline constexpr const char* kMixerGroup = "Interface";

void RouteTo(std::string mixerGroup);
void Play(engine::ClipPtr clip);

engine::ClipPtr Click();
/// Something small appears or is picked up.
engine::ClipPtr Pop();
engine::ClipPtr Whoosh();
engine::ClipPtr Coins();
/// Something heavy is set down.
engine::ClipPtr Thud();
engine::ClipPtr Success();
engine::ClipPtr Refusal();
/// A level or a big reward.
engine::ClipPtr Fanfare();

} // namespace kit::sounds
