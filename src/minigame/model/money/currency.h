#pragma once

#include "minigame/model/money/currency_type.h"

namespace Emberfold {

/// One of the mini-game's purses. It is stored on the device alone, at every change.
class Currency final : public Component {
public:
    /// Empty unless one of the type is between Init and Dispose.
    static Ref<Currency> Get(CurrencyType type);
    static BigInteger GetValue(CurrencyType type);
    /// Does nothing while there is no such purse.
    static void AddTo(CurrencyType type, const BigInteger& amount);

    CurrencyType _type{};
    /// Holds back what is earned offline, for the return window to pay out.
    bool _bufferable = false;

    /// Raised by Add and Remove only.
    Signal<> Changed;

    CurrencyType Type() const { return _type; }
    const BigInteger& Value() const { return _value; }
    const BigInteger& Buffer() const { return _buffer; }

    void Init();
    void Dispose();

    void Add(const BigInteger& amount);
    bool CanRemove(const BigInteger& amount) const { return _value >= amount; }
    /// Does not check: ask CanRemove first.
    void Remove(const BigInteger& amount);
    void Clear();

    /// In between, additions go to the buffer.
    void EnableBuffer() { _bufferEnabled = true; }
    void DisableBuffer() { _bufferEnabled = false; }
    /// Pays the buffer out this many times.
    void ApplyBuffer(int counter = 1);

private:
    std::string PrefsKey() const { return engine::EnumName(_type) + "Currency"; }
    void Save() const;

    BigInteger _value;
    BigInteger _buffer;
    bool _bufferEnabled = false;
};

} // namespace Emberfold
