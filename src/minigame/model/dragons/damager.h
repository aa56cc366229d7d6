#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// A source of damage, in thousandths a millisecond.
class Damager final : public Component {
public:
    BigInteger Damage() const { return _damageFunction ? _damageFunction() : kDefaultDamage; }
    void SetDamage(std::function<BigInteger()> function) { _damageFunction = std::move(function); }

private:
    static constexpr int kDefaultDamage = 1;

    std::function<BigInteger()> _damageFunction;
};

} // namespace Emberfold
