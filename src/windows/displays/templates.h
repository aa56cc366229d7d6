#pragma once

// The displays that many windows share, as pieces for their templates.

#include "kit/kit.h"
#include "windows/displays/resource_price.h"
#include "windows/displays/wallet_display.h"

namespace displays {

enum class Look {
    /// An icon beside its number, in ink.
    Inline,
    /// The same in white, for a button.
    OnButton,
    /// A card with the icon over the number.
    Tiles,
};

/// Fills in one amount on the unit's own object.
void BuildAmount(ResourceAmountUnit& unit, Look look);
/// One amount as a new child.
ResourceAmountUnit& Amount(ui::Parent parent, Look look = Look::Inline);
/// Adds a centred row, and gives the template that fills it: for the `_toClone` of a ResourcesPrice or other pool.
Template<ResourceAmountUnit> Amounts(ui::Parent parent, Look look = Look::Inline);
ResourcePrice& Price(ui::Parent parent, Look look = Look::Inline);
ResourceAvalablePrice& Holdings(ui::Parent parent, Look look = Look::Inline);

/// A dark pill with a counting amount and a plus, named after its currency.
WalletDisplay& WalletPill(ui::Parent parent, CurrencyType currency);
/// A currency's icon and the amount held; a row.
ui::Box& Balance(ui::Parent parent, CurrencyType currency);
/// The signed-in player's picture on a disc.
ui::Image& Avatar(ui::Parent parent, float side);
/// An orange button whose play symbol gives way to a spinner while no ad is ready.
ui::Button& AdButton(ui::Parent parent, std::string key);
ui::Text& BuildInfo(ui::Parent parent);

} // namespace displays
