/*
 * Routes a tap to the piece under the finger. Consuming is tried first, so a piece that is also
 * tappable is consumed and its Tap is skipped.
 */
#include "minigame/model/input/consumable_tapper.h"

#include "minigame/model/input/mergable_swiper.h"

namespace Emberfold {

bool ConsumableTapper::CanTap(const Touch& touch) const {
    return ComponentUnder<IConsumable>(touch) || ComponentUnder<ITapapble>(touch);
}

void ConsumableTapper::Tap(const Touch& touch) {
    if (const auto consumable = ComponentUnder<IConsumable>(touch)) {
        consumable->Consume();
    } else if (const auto tappable = ComponentUnder<ITapapble>(touch)) {
        tappable->Tap();
    }
}

} // namespace Emberfold
