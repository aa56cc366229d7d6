#pragma once

#include "engine/prelude.h"

// What the stand-ins show in place of a phone's own screens. Each covers the whole game and outlasts scene loads.
namespace standins {

constexpr float kVideoSeconds = 4;

/// True when it ran to its end; false when it was closed early.
Task<bool> PlayTestVideo();

struct PurchaseOffer {
    std::string title;
    Sprite icon;
    std::string price;
};

/// True for Buy.
Task<bool> AskToBuy(PurchaseOffer offer);

} // namespace standins
