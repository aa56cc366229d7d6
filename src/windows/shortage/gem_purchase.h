#pragma once

#include "foundation/prelude.h"
#include "server/records/resource.h"
#include "server/records/wallet.h"

class ResourcesMarketManager;
class WindowsManager;

/// Buys the goods behind the waiting overlay, or tells the player that their gems do not cover the price.
void BuyForGems(WindowsManager& windows, const Wallet& wallet, std::shared_ptr<ResourcesMarketManager> market,
                ResourcePair goods, float gems);
