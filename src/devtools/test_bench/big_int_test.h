#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// Logs whether big integers survive the byte serialiser, and how a type is written by name and found again.
class BigIntTest final : public Component {
public:
    struct Data {
        BigInteger MaxHealth, Health;
        bool Destroyed = false;
        JSON_FIELDS(Data, MaxHealth, Health, Destroyed)
    };

    /// What Deserialize reads: the pair that Test logs.
    std::string _s;
    BigInteger _bigInteger = 1000;

    void Test() const;
    void Deserialize() const;

private:
    void OnStart() override;
};

} // namespace Emberfold
