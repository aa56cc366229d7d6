#pragma once

#include "engine/prelude.h"
#include "foundation/objects/geometry_extentions.h"
#include "foundation/utility/big_integer_extentions.h"
#include "foundation/utility/math_extentions.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
} // namespace engine

namespace Emberfold {

// What the mini-game adds to the foundation's helpers of the same names.

namespace BigIntegerExtentions {
using namespace ::BigIntegerExtentions;

/// Levels come from saves, so the exponent is kept between 0 and a size that is still quick to compute.
BigInteger Power(int base, int exponent);
} // namespace BigIntegerExtentions

namespace MathExtentions {
using namespace ::MathExtentions;

/// Wraps into [0, length).
template <class Number>
Number Normalized(Number value, Number length) {
    return Looped(value, length);
}

/// Draws one of the units by its weight. An empty list is logged as an error of `owner`, and gives null.
template <class Unit>
const Unit* DrawWeighted(const std::vector<Unit>& units, float Unit::* weight, std::string_view owner) {
    std::vector<float> weights;
    for (const Unit& unit : units) weights.push_back(unit.*weight);
    if (!weights.empty()) return &units[GetWeightedRandom(weights)];
    Console::Error(Format("There are no weights to draw from in {0}", owner));
    return nullptr;
}
} // namespace MathExtentions

namespace Vector3Extentions {
using namespace ::Vector3Extentions;

/// How far along the line from `a` to `b` the value lies, unclamped.
float InverseLerp(Vec3 value, Vec3 a, Vec3 b);
} // namespace Vector3Extentions

namespace RectTransformExtentions = ::RectExtentions;

namespace AnimationExtentions {
/// Replaces whatever is playing; with a blend above 0, the pose eases over.
void SetClip(engine::AnimationPlayer& player, const engine::AnimationClip& clip, float blend = 0);
/// Rests on the clip's last frame, without starting the clip: its entry events do not fire.
void FinishClip(engine::AnimationPlayer& player, const engine::AnimationClip& clip);
} // namespace AnimationExtentions

namespace ByteExtentions {
template <class Record>
std::vector<uint8_t> ToByteArray(const Record& record) {
    const std::string text = ToJson(record).Dump();
    return {text.begin(), text.end()};
}

template <class Record>
Record FromByteArray(const std::vector<uint8_t>& bytes) {
    return FromJson<Record>(Json::Parse(std::string(bytes.begin(), bytes.end())));
}
} // namespace ByteExtentions

} // namespace Emberfold
