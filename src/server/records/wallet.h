#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json_mapping.h"

namespace Core::Network::Data {

/// A currency's value is also its resource id, and its name the resource's text id.
enum class CurrencyType { gold = 1, diamond = 2, neut = 4, hiddenAd = 5, exposedAd = 6 };
BOOST_DESCRIBE_ENUM(CurrencyType, gold, diamond, neut, hiddenAd, exposedAd)

namespace CurrencyTypeExtentions {

int GetResourceId(CurrencyType currency);
bool IsCurrency(int resourceId);
/// Takes a currency's exact name, or a decimal number.
std::optional<CurrencyType> TryAsCurrency(std::string_view text);
/// Both give 0, which is no currency, for anything else.
CurrencyType AsCurrency(int resourceId);
CurrencyType AsCurrency(std::string_view text);

} // namespace CurrencyTypeExtentions

struct Wallet {
    float gold = 0;
    float diamond = 0;
    float neut = 0;
    float hiddenAd = 0;
    float exposedAd = 0;
    JSON_FIELDS(Wallet, gold, diamond, neut, hiddenAd, exposedAd)

    /// A value that is no currency reads as 0 and cannot be set.
    float Get(CurrencyType currency) const;
    void Set(CurrencyType currency, float amount);
    bool operator==(const Wallet&) const = default;
};

} // namespace Core::Network::Data

using Core::Network::Data::CurrencyType, Core::Network::Data::Wallet;
namespace CurrencyTypeExtentions = Core::Network::Data::CurrencyTypeExtentions;
