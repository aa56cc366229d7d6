#include "minigame/ui/effects/flying_currency.h"

#include "engine/platform/screen.h"
#include "minigame/model/common/roster.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/windows/dressing.h"

namespace Emberfold {
namespace {

ui::Box& FlightCanvas() {
    struct Shared {
        Ref<ui::Box> canvas;
    };
    Ref<ui::Box>& canvas = Global<Shared>().canvas;
    if (!canvas) canvas = kit::Screen(SceneObject::Create("FlyingCurrency"), UI::order::kFlying);
    return *canvas;
}

Template<FlyingCurrency> IconTemplate(CurrencyType currency) {
    return [currency](FlyingCurrency& icon) {
        // Face on to the screen while the icon looks along its path in it: the path is the icon's z axis, and x
        // points into the screen.
        kit::Icon(ui::BoxOf(icon).Pin(kit::anchor::kCenter), IconOf(currency), 72)
            .Node()
            .SetLocalRotation(Euler(0, -90, 0));
        icon._minFlyTime = 0.55f;
        icon._maxFlyTime = 1.05f;
        // Mostly turning in the screen's plane, and a little tumbling out of it.
        icon._minSpin = {150, 15, 20};
        icon._maxSpin = {330, 40, 50};
        icon._onDestroySound = currency == CurrencyType::Gold     ? SoundType::Coin
                               : currency == CurrencyType::Scales ? SoundType::Scale
                                                                  : SoundType::Crystal;
    };
}

} // namespace

Ref<ui::Box> FlyingCurrencyGoal::Get(CurrencyType currency) {
    const auto& goals = Roster<FlyingCurrencyGoal>::All();
    const auto last =
        std::find_if(goals.rbegin(), goals.rend(), [&](const auto& goal) { return goal->_currencyType == currency; });
    return last == goals.rend() ? nullptr : ui::Box::On((*last)->Node());
}

void FlyingCurrencyGoal::OnEnable() {
    Roster<FlyingCurrencyGoal>::Join(*this);
}

void FlyingCurrencyGoal::OnDisable() {
    Roster<FlyingCurrencyGoal>::Leave(*this);
}

void FlyingCurrency::Spawn(PointPtr from, CurrencyType currency, int count) {
    const auto goal = FlyingCurrencyGoal::Get(currency);
    for (int i = 0; goal && i < count; ++i) {
        const auto icon = IconTemplate(currency).Instantiate(FlightCanvas().Node());
        icon->StartRoutine(icon->Fly(from, std::make_shared<RectTransformPoint>(goal)));
    }
}

void FlyingCurrency::Spawn(Vec3 canvasPosition, CurrencyType currency, int count) {
    Spawn(std::make_shared<Vector3Point>(canvasPosition), currency, count);
}

void FlyingCurrency::Spawn(ui::Box& widget, CurrencyType currency, int count) {
    Spawn(std::make_shared<RectTransformPoint>(widget), currency, count);
}

void FlyingCurrency::Spawn(const Ref<SceneObject>& worldObject, CurrencyType currency, int count) {
    if (worldObject) Spawn(std::make_shared<TransformPoint>(worldObject), currency, count);
}

Routine FlyingCurrency::Fly(PointPtr start, PointPtr goal) {
    Random& random = Random::Shared();
    // The swing may lean out of the canvas, towards or away from the player.
    const Vec3 swing = engine::Normalized(random.InsideUnitSphere()) * _centerOffset * engine::Screen::Size().x;
    const std::vector<PointPtr> curve{start, std::make_shared<Vector3Point>(start->Position() + swing), goal};
    const float duration = random.Range(_minFlyTime, _maxFlyTime);
    const Vec3 spin = _minSpin + (_maxSpin - _minSpin) * random.Value();

    Vec3 previous = PointExtentions::GetBeziePoint(curve, -0.1f);
    for (float elapsed = 0; elapsed < duration;) {
        const Vec3 position = PointExtentions::GetBeziePoint(curve, elapsed / duration);
        Node().SetPosition(position).SetRotation(engine::LookRotation(position - previous) * Euler(spin * elapsed));
        elapsed += Time::Delta();
        previous = position;
        co_await NextFrame();
    }

    ParticleEffect::Play(_onDestroy, PointExtentions::GetBeziePoint(curve, 1), ParticlePlace::Camera);
    AudioPlayer::PlayInCamera(_onDestroySound);
    Node().Destroy();
}

} // namespace Emberfold
