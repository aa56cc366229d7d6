#include "minigame/model/game.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/level.h"
#include "minigame/model/screens.h"
#include "minigame/ui/scene/templates.h"

namespace Emberfold {

void ConnectScreens(Screens& /*screens*/, Game& game, NetworkStatus& /*network*/) {
    game._level->TimeSkipped.Add([](const BigInteger&) { Currency::Get(CurrencyType::Gold)->ApplyBuffer(); });
}

} // namespace Emberfold
