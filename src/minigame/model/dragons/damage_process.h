#pragma once

#include "minigame/model/clock/executor.h"
#include "minigame/model/dragons/damager.h"

namespace Emberfold {

class Destructable;

/// Wears one target down at the summed rate of everything that attacks it. It lasts while anything does.
class DamageProcess final : public Object, public IExecutable {
public:
    static void AddDamager(Destructable& target, Damager& damager);
    /// The others go on at the old rate for one more step.
    static void RemoveDamager(Destructable& target, Damager& damager);
    static void ClearDamagable(Destructable& target);
    /// Empty while nothing attacks the target.
    static std::optional<BigInteger> GetTimeLeft(Destructable& target);

    explicit DamageProcess(Destructable& target);

    int DamagersCount() const { return static_cast<int>(_damagers.size()); }
    BigInteger GetTimeLeft() const override;
    void Execute(const BigInteger& time) override;

private:
    BigInteger GetDamageSpeed() const;

    Ref<Destructable> _damagable;
    std::vector<Ref<Damager>> _damagers;
    BigInteger _damageSpeed;
};

} // namespace Emberfold
