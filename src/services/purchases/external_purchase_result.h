#pragma once

struct ExternalPurchaseResult {
    /// The store gave a receipt.
    bool StoreSuccess = false;
    /// The game server accepted it as a new purchase.
    bool GameServerSuccess = false;

    bool Success() const { return StoreSuccess && GameServerSuccess; }
};
