/*
 * Maps currencies to wallet fields and converts them from ids and text. FieldOf decides which
 * values are currencies, and IsCurrency, Get and Set all rest on it.
 */
#include "server/records/wallet.h"

#include "engine/core/lookup.h"

namespace Core::Network::Data {
namespace {

using Currency = engine::EnumMember<CurrencyType>;

// Gives null for values without a case, such as 0 and 3. A new currency needs a case here, or it
// cannot be read or set.
float Wallet::* FieldOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::gold: return &Wallet::gold;
        case CurrencyType::diamond: return &Wallet::diamond;
        case CurrencyType::neut: return &Wallet::neut;
        case CurrencyType::hiddenAd: return &Wallet::hiddenAd;
        case CurrencyType::exposedAd: return &Wallet::exposedAd;
    }
    return nullptr;
}

} // namespace

int CurrencyTypeExtentions::GetResourceId(CurrencyType currency) {
    return static_cast<int>(currency);
}

bool CurrencyTypeExtentions::IsCurrency(int resourceId) {
    // The cast is well defined for any int, because a scoped enum has int as its underlying type
    // by default.
    return FieldOf(static_cast<CurrencyType>(resourceId)) != nullptr;
}

std::optional<CurrencyType> CurrencyTypeExtentions::TryAsCurrency(std::string_view text) {
    // Names are tried before numbers, and text that is neither gives none.
    if (const auto* named = engine::FindBy(engine::EnumMembers<CurrencyType>(), &Currency::name, text)) {
        return named->value;
    }
    if (const auto number = engine::ParseNumber<int>(text)) return static_cast<CurrencyType>(*number);
    return std::nullopt;
}

CurrencyType CurrencyTypeExtentions::AsCurrency(int resourceId) {
    // An id of 5 becomes hiddenAd, while 3 becomes 0.
    return static_cast<CurrencyType>(IsCurrency(resourceId) ? resourceId : 0);
}

CurrencyType CurrencyTypeExtentions::AsCurrency(std::string_view text) {
    return TryAsCurrency(text).value_or(CurrencyType{});
}

float Wallet::Get(CurrencyType currency) const {
    const auto field = FieldOf(currency);
    return field ? this->*field : 0;
}

void Wallet::Set(CurrencyType currency, float amount) {
    // An amount for a value without a field is dropped silently.
    if (const auto field = FieldOf(currency)) this->*field = amount;
}

} // namespace Core::Network::Data
