/*
 * Sends icons of a currency from a starting point to the counter that is enabled for it. Each
 * public Spawn wraps its start in a point and ends in the first one, which looks up the goal and
 * the template, then builds the icons on a shared canvas. Every icon runs its own Fly routine,
 * which moves it frame by frame, plays the closing effect and sound, and destroys it.
 */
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
    // The canvas is made on first need and kept for later flights.
    if (!canvas) canvas = kit::Screen(SceneObject::Create("FlyingCurrency"), UI::order::kFlying);
    return *canvas;
}

struct Registry {
    std::optional<FlyingCurrency::Templates> _templates;
};

} // namespace

Ref<ui::Box> FlyingCurrencyGoal::Get(CurrencyType currency) {
    const auto& goals = Roster<FlyingCurrencyGoal>::All();
    // Searches from the back, so that the latest of several goals for a currency is found first.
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

FlyingCurrency::Templates FlyingCurrency::LoadTemplates(std::string_view folder) {
    Templates templates;
    for (const std::string& path : engine::TemplateLibrary::List(folder)) {
        const auto& recipe = engine::TemplateLibrary::Load(path);
        if (recipe.Type() != typeid(FlyingCurrency)) continue;
        // A template tells what it shows only by being built.
        const auto sample = Template<FlyingCurrency>::From(recipe).Instantiate();
        const CurrencyType currency = sample->_currencyType;
        sample->Node().DestroyImmediate();
        // The first template of a currency stays, because try_emplace leaves an existing entry
        // alone.
        if (!templates.try_emplace(currency, Template<FlyingCurrency>::From(recipe)).second)
            Console::Error(Format("FlyingCurrency dublicate type {0}", currency));
    }
    return templates;
}

FlyingCurrency::Templates& FlyingCurrency::GetTemplates() {
    auto& templates = Global<Registry>()._templates;
    if (!templates) templates = LoadTemplates(Format("Emberfold/{0}", _resourcesFolder));
    return *templates;
}

void FlyingCurrency::Spawn(PointPtr from, CurrencyType currency, int count) {
    const auto goal = FlyingCurrencyGoal::Get(currency);
    const Templates& templates = GetTemplates();
    if (!goal || !templates.contains(currency)) return;
    for (int i = 0; i < count; ++i) {
        const auto icon = templates.at(currency).Instantiate(FlightCanvas().Node());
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

// The points are taken by value, so the routine shares their ownership across the frames it waits
// through.
Routine FlyingCurrency::Fly(PointPtr start, PointPtr goal) {
    Random& random = Random::Shared();
    // The swing may lean out of the canvas, towards or away from the player.
    const Vec3 swing = engine::Normalized(random.InsideUnitSphere()) * _centerOffset * engine::Screen::Size().x;
    // Only the middle point is fixed at take-off. The ends stay live points, so the curve can
    // follow a counter that moves.
    const std::vector<PointPtr> curve{start, std::make_shared<Vector3Point>(start->Position() + swing), goal};
    const float duration = random.Range(_minFlyTime, _maxFlyTime);
    const Vec3 spin = _minSpin + (_maxSpin - _minSpin) * random.Value();

    // A point just before the start gives the first frame a direction to face; the start itself
    // would leave a zero vector.
    Vec3 previous = PointExtentions::GetBeziePoint(curve, -0.1f);
    // The first pass places the icon at the start before any wait. A duration of 0 skips the loop
    // and with it the division.
    for (float elapsed = 0; elapsed < duration;) {
        const Vec3 position = PointExtentions::GetBeziePoint(curve, elapsed / duration);
        Node().SetPosition(position).SetRotation(engine::LookRotation(position - previous) * Euler(spin * elapsed));
        elapsed += Time::Delta();
        previous = position;
        co_await NextFrame();
    }

    // The last frame drawn lies short of the end, so the effect takes its place from the end of
    // the curve and not from the icon.
    ParticleEffect::Play(_onDestroy, PointExtentions::GetBeziePoint(curve, 1), ParticlePlace::Camera);
    AudioPlayer::PlayInCamera(_onDestroySound);
    Node().Destroy();
}

} // namespace Emberfold
