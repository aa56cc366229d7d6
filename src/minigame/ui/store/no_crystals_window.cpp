#include "minigame/ui/store/no_crystals_window.h"

#include "minigame/model/money/currency.h"
#include "minigame/model/save/cloud_sync.h"
#include "minigame/ui/store/store_window.h"

namespace Emberfold {

void NoCrystalsWindow::GoToStore() {
    if (_onStoreGoing) _onStoreGoing();
    GetOrSpawnWindow<StoreWindow>()->Scroll(StoreWindow::BlockType::Crystals);
    Close();
}

bool PayCrystals(const BigInteger& price, std::function<void()> onStoreGoing) {
    const auto crystals = Currency::Get(CurrencyType::Crystals);
    if (crystals && crystals->CanRemove(price)) {
        crystals->Remove(price);
        // Crystals stay on the device, so what they buy must not be lost to another device's copy of the save.
        CloudSync::UploadSoon();
        return true;
    }
    OpenWindow<NoCrystalsWindow>(std::move(onStoreGoing));
    return false;
}

} // namespace Emberfold
