#pragma once

#include "minigame/model/money/currency_type.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

/// Something that the store sells for crystals.
class StoreUnit {
public:
    std::string _name;
    engine::Sprite _sprite;
    int _price = 0;

    virtual ~StoreUnit() = default;

    const std::string& Name() const { return _name; }
    const engine::Sprite& Sprite() const { return _sprite; }
    int Price() const { return _price; }

    virtual std::string GetDescription() const = 0;
    /// Ask before charging: an hourglass needs a free cell by the nest, and each of several a cell of its own.
    virtual bool CanApply(int /*times*/) const { return true; }
    bool CanApply() const { return CanApply(1); }
    virtual void Apply() const = 0;
};
using StoreUnitPtr = std::shared_ptr<const StoreUnit>;

class CurrencyStoreUnit final : public StoreUnit {
public:
    CurrencyType _currencyType{};
    int _count = 0;

    std::string GetDescription() const override { return ToText(_count); }
    void Apply() const override;
};

class TimeskipStoreUnit final : public StoreUnit {
public:
    int _level = 1;

    std::string GetDescription() const override;
    using StoreUnit::CanApply;
    bool CanApply(int times) const override;
    /// Also closes the store, to show it.
    void Apply() const override;
};

/// A prize of the shuffle, or part of a purchase.
class ShuffleResult {
public:
    Sprite _sprite;

    virtual ~ShuffleResult() = default;

    const Sprite& GetSprite() const { return _sprite; }
    virtual std::string GetDescription() const = 0;
    /// Its effects start at this point of the canvas, in screen pixels.
    virtual void Claim(Vec3 point) const = 0;
};
using ShuffleResultPtr = std::shared_ptr<const ShuffleResult>;

class CurrencyShuffleResult final : public ShuffleResult {
public:
    int _amount = 4;
    CurrencyType _currencyType{};
    ParticleEffectType _particleEffect{};
    int _gfxAmount = 4;

    std::string GetDescription() const override { return Format("+{0}", _amount); }
    void Claim(Vec3 point) const override;
};

class DragonShuffleResult final : public ShuffleResult {
public:
    /// Added to the level of the shop's eggs.
    int _eggSpawnerLevelModification = -1;

    std::string GetDescription() const override { return Format("Dragon lvl {0}", EggLevel()); }
    void Claim(Vec3 point) const override;

private:
    int EggLevel() const;
};

class TimeskipShuffleResult final : public ShuffleResult {
public:
    int _level = 1;

    std::string GetDescription() const override;
    void Claim(Vec3 point) const override;
};

} // namespace Emberfold
