/*
 * Keeps a saved count of waiting gifts and shows it on a card. Each change goes through Add, which
 * stores the count and then fires the signal that makes an enabled card redraw. Claiming lowers
 * the count by one in the same way, after the gift has been applied.
 */
#include "minigame/ui/store/free_timeskip.h"

#include "minigame/model/save/override_prefs.h"

namespace Emberfold {
namespace {

struct Gifts {
    OverridePrefs<int> count{"StoreFreeTimeskip_count"};
    Signal<> changed;
};

} // namespace

int StoreFreeTimeskipCounter::Count() {
    return Global<Gifts>().count.Value();
}

void StoreFreeTimeskipCounter::Add(int count) {
    // The sum is formed as a BigInteger, so it cannot overflow an int before ToInt.
    Global<Gifts>().count.SetValue((BigInteger(Count()) + count).ToInt());
    Changed()();
}

Signal<>& StoreFreeTimeskipCounter::Changed() {
    return Global<Gifts>().changed;
}

void StoreFreeTimeskipUI::OnEnable() {
    StoreFreeTimeskipCounter::Changed().Add(this, &StoreFreeTimeskipUI::Refresh);
    _get->SetListener(this, &StoreFreeTimeskipUI::Claim);
    // Changes made while the card was disabled went unheard, so it catches up here.
    Refresh();
}

void StoreFreeTimeskipUI::Refresh() {
    _root->SetActive(StoreFreeTimeskipCounter::Count() > 0);
    _count->SetText(Format("x{0}", StoreFreeTimeskipCounter::Count()));
    _name->SetText(_timeskip->Name());
    _description->SetText(_timeskip->GetDescription());
    _image->SetSprite(_timeskip->Sprite());
}

void StoreFreeTimeskipUI::Claim() {
    // The whole gift or nothing: each of its hourglasses needs a cell.
    if (!_noRoom->Check(_timeskip, _multiplicator)) return;
    for (int i = 0; i < _multiplicator; ++i) _timeskip->Apply();
    StoreFreeTimeskipCounter::Substract(1);
}

} // namespace Emberfold
