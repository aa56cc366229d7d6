/*
 * Describes goods behind one interface, each of which knows its count, its price and how to credit
 * itself to the player, and the window that sells them. The window owns them in one list, sums
 * their prices and applies them after payment, so neither step depends on the kind of goods.
 */
#pragma once

#include <array>

#include "minigame/model/cards/card_data.h"
#include "minigame/model/money/currency_type.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// Sells the scales and subcards that an upgrade lacks, for one price in crystals.
class ContextBuyWindow final : public FeatureWindow<ContextBuyWindow> {
public:
    class IDemand {
    public:
        // The demands are deleted through pointers to this type, which needs a virtual destructor.
        virtual ~IDemand() = default;
        /// In crystals.
        virtual int GetPrice() const = 0;
        virtual int GetCount() const = 0;
        // Gives the goods without charging for them; Purchase calls it only after PayCrystals has
        // succeeded.
        virtual void Apply() const = 0;
    };

    class WalletDemand final : public IDemand {
    public:
        /// `price` is that of one unit.
        WalletDemand(CurrencyType currency, const BigInteger& count, float price)
            : _currencyType(currency), _count(count.ToInt()), _price(price) {}

        // Rounds up, so that even one scale costs a crystal: at 0.0625 each, 20 scales make 1.25
        // and cost 2.
        int GetPrice() const override { return CeilToInt(_price * static_cast<float>(_count)); }
        int GetCount() const override { return _count; }
        void Apply() const override;

    private:
        CurrencyType _currencyType;
        int _count;
        float _price;
    };

    class SubcardsDemand final : public IDemand {
    public:
        SubcardsDemand(CardSignature signature, int count) : _cardSignature(signature), _subcardsCount(count) {}

        int GetPrice() const override;
        int GetCount() const override { return _subcardsCount; }
        void Apply() const override;

    private:
        /// Crystals for one subcard, by rarity; another rarity costs the default.
        static constexpr std::array<int, 4> _prices{1, 10, 250, 2000};
        static constexpr int _defaultPrice = 1;

        CardSignature _cardSignature;
        int _subcardsCount;
    };

    struct DemandUI {
        Ref<SceneObject> _root;
        Ref<ui::Text> _count;

        void Show(const IDemand& demand) const;
    };

    DemandUI _scales, _subcards;
    Ref<ui::Button> _purchase;
    Ref<ui::Text> _crystalsCount;

    void Init(const BigInteger& scalesCount, CardSignature cardSignature, int subcardsCount);

private:
    /// Crystals for one scale.
    static constexpr float _scalesPrice = 0.0625f;

    // Each demand has already rounded its own price, so the total adds whole crystals.
    BigInteger TotalPrice() const;
    void Purchase();

    std::vector<std::unique_ptr<IDemand>> _demands;
};

} // namespace Emberfold
