/*
 * Shows one currency of a wallet as a running count, with a floating note of the last change. Init
 * follows the wallet, and its changes go to the inherited SetTarget and to one of two clips. Live
 * displays are also listed in a global registry, which GetOrigin searches by currency.
 */
#include "windows/displays/wallet_display.h"

#include "foundation/utility/text_formatting.h"

namespace {

struct Registry {
    std::vector<Ref<WalletDisplay>> _spawnedUnits;
};

} // namespace

void WalletDisplay::OnCreate() {
    Global<Registry>()._spawnedUnits.emplace_back(this);
    _image->SetSprite(Global<ResourceIcons>()[CurrencyTypeExtentions::GetResourceId(_type)]);
}

void WalletDisplay::OnDestroy() {
    std::erase(Global<Registry>()._spawnedUnits, Ref<WalletDisplay>(this));
    _sub.Dispose();
}

std::optional<Vec3> WalletDisplay::GetOrigin(CurrencyType type) {
    for (const auto& display : Global<Registry>()._spawnedUnits) {
        if (display->_type == type) return display->_origin->Position();
    }
    return std::nullopt;
}

void WalletDisplay::Init(const IUpdatable<Wallet>& wallet, std::function<void(WalletDisplay&)> onClick) {
    _button->SetListener(this, [this, onClick = std::move(onClick)] { onClick(*this); });
    // Init may come again with another wallet, so the old subscription is dropped first.
    _sub.Dispose();
    _sub = Follow(wallet, this, &WalletDisplay::OnWalletChanged);
}

void WalletDisplay::OnWalletChanged(const Wallet& wallet) {
    const float amount = wallet.Get(_type);
    SetTarget(amount);
    // The first amount is compared with itself, so it gives 0 and no note. After that, 100
    // followed by 130 gives 30, shown as "+30" with the _add clip.
    const float difference = amount - std::exchange(_previousValue, amount).value_or(amount);
    if (difference == 0) return;
    (difference > 0 ? _add : _remove).Play();
    _delta->SetText((difference > 0 ? "+" : "") + TextFormatting::FormatWhole(engine::RoundHalfEven(difference)));
}
