#pragma once

#include "engine/ui/text.h"
#include "foundation/prelude.h"
#include "foundation/utility/text_formatting.h"
#include "state/account/login_manager.h"
#include "state/catalogs/constants.h"

namespace Core::UI::Windows {

/// How much of one currency the player has, as a plain number.
class CurrencyDisplay : public Component {
public:
    CurrencyType _type = CurrencyType::gold;
    Ref<ui::Text> _amount;

private:
    void Construct(std::shared_ptr<LoginManager> login) {
        _sub.Dispose();
        _sub = Follow(login->Wallet(), this, [this](const Wallet& wallet) {
            _amount->SetText(TextFormatting::FormatWhole(engine::RoundHalfEven(wallet.Get(_type))));
        });
    }
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }

    Subscription _sub;
};

} // namespace Core::UI::Windows

/// "/5": the most of the exposed-ad currency that a player can hold.
class CurrencyLimit : public Component {
public:
    Ref<ui::Text> _limit;

private:
    void Construct(std::shared_ptr<Core::Managers::Constants> constants) {
        _limit->SetText(Format("/{0}", constants->Catalog().Current().ExposedAdLimit()));
    }
    INJECT(Construct);
};
