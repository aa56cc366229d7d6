/*
 * Settles what a dropped currency is worth when it is created, and pays out that stored amount
 * when it is consumed.
 */
#include "minigame/model/drops/currency_drop.h"

#include "minigame/model/board/board.h"
#include "minigame/model/cards/player_stats.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/effects/flying_currency.h"

namespace Emberfold {

void CurrencyDrop::Init(int level) {
    // Income of 10 at level 3 with a counter of 5 and 100 percent gives 150. Dividing last loses
    // the least to rounding.
    _amount = _fixedReward ? _fixedAmount
                           : Mine::GetTotalIncomePerSecond() * level * _dynamicTotalIncomeCounter *
                                 PlayerStats::Instance()->DropPercent() / 100;
}

void CurrencyDrop::Consume() {
    Currency::AddTo(_currencyType, _amount);
    Board::Instance()->DestroyObject(Piece());
    ParticleEffect::Play(_particleEffect, Node().Position());
    FlyingCurrency::Spawn(Node(), _currencyType, _flyingCount);
}

} // namespace Emberfold
