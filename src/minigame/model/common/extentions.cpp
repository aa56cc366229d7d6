/*
 * Small helpers for big powers, for projecting a point onto a line, and for playing or holding
 * clips.
 */
#include "minigame/model/common/extentions.h"

#include "engine/animation/animation_player.h"

namespace Emberfold {

BigInteger BigIntegerExtentions::Power(int base, int exponent) {
    constexpr int kLargestExponent = 10'000;
    return BigInteger::Pow(base, static_cast<unsigned>(std::clamp(exponent, 0, kLargestExponent)));
}

// From (0,0,0) to (4,0,0), the value (1,5,0) gives 4 / 16 = 0.25. The ends must differ, or the
// divisor is 0.
float Vector3Extentions::InverseLerp(Vec3 value, Vec3 a, Vec3 b) {
    return glm::dot(value - a, b - a) / glm::dot(b - a, b - a);
}

void AnimationExtentions::SetClip(engine::AnimationPlayer& player, const engine::AnimationClip& clip, float blend) {
    constexpr float kBlendWeight = 0.1f;
    if (blend > 0) {
        player.Blend(clip, kBlendWeight);
    } else {
        player.Play(clip);
    }
}

void AnimationExtentions::FinishClip(engine::AnimationPlayer& player, const engine::AnimationClip& clip) {
    player.Hold(clip, clip.Length());
}

} // namespace Emberfold
