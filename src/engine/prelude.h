#pragma once

// The engine's everyday vocabulary, which game code uses unqualified. The rest is spelt `engine::Name`.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace engine::ui {}
namespace ui = engine::ui;

using engine::IDisposable, engine::Object, engine::Ref, engine::Global, engine::Signal;
using engine::InvalidOperationError, engine::NullReferenceError, engine::OperationCanceled;

using engine::CancellationSource, engine::CancellationToken, engine::Promise, engine::Task;
using engine::Delay, engine::EndOfFrame, engine::NextFrame, engine::Seconds, engine::Until;
using engine::Routine, engine::RoutineHandle, engine::TweenByFrameDeltas, engine::TweenByFrameTime;

using engine::Component, engine::SceneObject, engine::Template;

using engine::BigInteger, engine::OrderedMap, engine::Random;
using engine::Color, engine::Curve, engine::Sprite;
using engine::Format, engine::SignificantText, engine::ToText;
using engine::FromJson, engine::Json, engine::ToJson;

using engine::CeilToInt, engine::FloorToInt, engine::RoundToInt, engine::TruncateToInt;
using engine::Clamp01, engine::Euler, engine::Lerp;
using engine::Mat4, engine::Quat, engine::Vec2, engine::Vec2i, engine::Vec3;

namespace Console = engine::Console;
namespace Time = engine::Time;
