/*
 * Keeps one purse per type in a shared map, where Init enters it and Dispose takes it out, and
 * stores its amount in the prefs. For a bufferable purse, TimeSkipping sends additions to the
 * buffer until TimeSkipped, and ApplyBuffer later moves them into the value.
 */
#include "minigame/model/money/currency.h"

#include "foundation/storage/prefs_extra.h"
#include "minigame/model/save/level.h"

namespace Emberfold {
namespace {

struct Purses {
    std::map<CurrencyType, Ref<Currency>> byType;
};

} // namespace

Ref<Currency> Currency::Get(CurrencyType type) {
    // Indexing the map adds an empty reference for an unknown type, so a missing purse comes back
    // as empty.
    return Global<Purses>().byType[type];
}

BigInteger Currency::GetValue(CurrencyType type) {
    const auto currency = Get(type);
    return currency ? currency->_value : 0;
}

void Currency::AddTo(CurrencyType type, const BigInteger& amount) {
    if (const auto currency = Get(type)) currency->Add(amount);
}

void Currency::Init() {
    // The first purse of a type keeps its place; a second one returns before it loads or
    // subscribes.
    if (Get(_type)) return Console::Error(Format("_currencies Already contains {0}", _type));
    _value = PrefsExtra::GetObject<BigInteger>(PrefsKey());
    _buffer = 0;
    Global<Purses>().byType[_type] = this;
    if (!_bufferable) return;
    const auto level = SaveLoadData::Level::Instance();
    level->TimeSkipping.Add(this, &Currency::EnableBuffer);
    level->TimeSkipped.Add(this, [this](const BigInteger&) { DisableBuffer(); });
}

void Currency::Dispose() {
    if (!Get(_type)) return Console::Error(Format("_currencies dont contains {0}", _type));
    Save();
    Global<Purses>().byType.erase(_type);
    if (const auto level = SaveLoadData::Level::Instance()) {
        level->TimeSkipping.Remove(this);
        level->TimeSkipped.Remove(this);
    }
}

void Currency::Add(const BigInteger& amount) {
    (_bufferEnabled ? _buffer : _value) += amount;
    Save();
    Changed();
}

void Currency::Remove(const BigInteger& amount) {
    _value -= amount;
    Save();
    Changed();
}

void Currency::Clear() {
    _value = _buffer = 0;
    Save();
}

void Currency::ApplyBuffer(int counter) {
    // The buffer is emptied as it is read, so a second call adds nothing: value 100, buffer 20 and
    // counter 2 give 140.
    _value += std::exchange(_buffer, 0) * counter;
    Save();
}

void Currency::Save() const {
    // The buffer is stored as part of the value, so gains not yet paid out outlast a quit; the
    // next Init loads them as plain value.
    PrefsExtra::SetObject(PrefsKey(), _value + _buffer);
}

} // namespace Emberfold
