/*
 * Shows the free chest in the store and hands it out in a window of its own. Both views draw on
 * one StoreFreeLootbox: its stock and timer are shown anew each frame, while the chest's picture
 * is renewed when LootboxChanged fires. A claim runs through the free function Claim, either at
 * once or after an ad.
 */
#include "minigame/ui/store/free_lootbox.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/store/store_free_lootbox.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/services/ad.h"

namespace Emberfold {
namespace {

void Claim(const Ref<StoreFreeLootbox>& model) {
    // The count is tested at the moment of the claim, since an ad may have run since the tap. A
    // chest that doesn't open is not subtracted.
    if (!model || model->AvalableCount() < 1 || !LootboxOpenWindow::Open(model->ActualLootbox())) return;
    model->Substract();
}

void ClaimAfterAd(const Ref<StoreFreeLootbox>& model) {
    // The callback holds the model and not the window, so the chest can be claimed even if the
    // window has closed during the ad.
    Ad::Show([model](AdResult result) {
        if (result != AdResult::Canceled) Claim(model);
    });
}

} // namespace

void FreeLootboxStock::Show(const StoreFreeLootbox& model) const {
    const bool ready = model.AvalableCount() > 0;
    _fullStack->SetActive(model.IsFull());
    // A stock that is neither empty nor full shows the timer along with a way to claim.
    _timer->SetActive(!model.IsFull());
    _timerText->SetText(BigIntegerExtentions::FormatTimeLong(model.TimeLeft(), true, false, true, true, false));
    _freeRoot->SetActive(ready && !model.NeedAd());
    _adRoot->SetActive(ready && model.NeedAd());
    _notReadyRoot->SetActive(!ready);
}

void StoreFreeLootboxUI::OnEnable() {
    StoreFreeLootbox::Instance()->LootboxChanged.Add(this, &StoreFreeLootboxUI::Refresh);
    _claim->SetListener(this, [] { OpenWindow<StoreFreeLootboxWindow>(*StoreFreeLootbox::Instance()); });
    Refresh();
}

void StoreFreeLootboxUI::OnDisable() {
    // The model may be gone before this entry is disabled.
    if (const auto model = StoreFreeLootbox::Instance()) model->LootboxChanged.Remove(this);
}

void StoreFreeLootboxUI::OnUpdate() {
    _stock.Show(*StoreFreeLootbox::Instance());
}

void StoreFreeLootboxUI::Refresh() {
    ShowChest(StoreFreeLootbox::Instance()->ActualLootbox(), *_name, *_image);
    // The stock is redrawn at once instead of a frame later.
    OnUpdate();
}

void StoreFreeLootboxWindow::Init(StoreFreeLootbox& freeLootbox) {
    // A second Init would otherwise leave the window listening to the earlier model.
    if (_storeFreeLootbox) _storeFreeLootbox->LootboxChanged.Remove(this);
    _storeFreeLootbox = freeLootbox;
    freeLootbox.LootboxChanged.Add(this, &StoreFreeLootboxWindow::Refresh);
    _free->SetListener(this, [this] { Claim(_storeFreeLootbox); });
    _ad->SetListener(this, [this] { ClaimAfterAd(_storeFreeLootbox); });
    Refresh();
}

void StoreFreeLootboxWindow::OnUpdate() {
    // Frames before Init have no model to show.
    if (_storeFreeLootbox) _stock.Show(*_storeFreeLootbox);
}

void StoreFreeLootboxWindow::Refresh() {
    _lootboxUI->Init(_storeFreeLootbox->ActualLootbox());
    OnUpdate();
}

} // namespace Emberfold
