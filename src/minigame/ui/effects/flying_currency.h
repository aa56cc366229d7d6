#pragma once

#include "minigame/model/common/point.h"
#include "minigame/model/money/currency_type.h"
#include "minigame/ui/audio/sound_type.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

/// Marks the widget that icons of a currency fly to. The one enabled last wins.
class FlyingCurrencyGoal final : public Component {
public:
    /// Empty when no counter of the currency is shown.
    static Ref<ui::Box> Get(CurrencyType currency);

    CurrencyType _currencyType{};

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// An icon that flies along a curve to its currency's counter. It only shows a gain; it pays nothing.
class FlyingCurrency final : public Component {
public:
    /// The folder of the mini-game's template library that holds the icons, one for each currency.
    static constexpr std::string_view _resourcesFolder = "FlyingCurrency";
    using Templates = std::map<CurrencyType, Template<FlyingCurrency>>;

    /// The templates of a library folder by the currency each shows. A second one of a currency is skipped.
    static Templates LoadTemplates(std::string_view folder);
    /// Those of `_resourcesFolder`, loaded on first need.
    static Templates& GetTemplates();

    /// Each does nothing without a goal or a template, or when what the icons should start from is missing.
    static void Spawn(PointPtr from, CurrencyType currency, int count);
    static void Spawn(Vec3 canvasPosition, CurrencyType currency, int count);
    static void Spawn(ui::Box& widget, CurrencyType currency, int count);
    static void Spawn(const Ref<SceneObject>& worldObject, CurrencyType currency, int count);

    CurrencyType _currencyType{};
    /// Seconds.
    float _minFlyTime = 3, _maxFlyTime = 5;
    /// How far the curve swings out from the start, in screen widths.
    float _centerOffset = 0.3f;
    /// Degrees a second about x, y and z. One share of the way from the least to the most is taken for all three.
    Vec3 _minSpin{}, _maxSpin{};
    ParticleEffectType _onDestroy = ParticleEffectType::Blink;
    SoundType _onDestroySound = SoundType::Click;

private:
    Routine Fly(PointPtr start, PointPtr goal);
};

} // namespace Emberfold
