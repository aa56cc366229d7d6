#pragma once

#include "game_ui/market/good_display.h"

/// A section of the market. It picks its own goods out of the whole price list.
class MarketCategory : public Component {
public:
    virtual void Init(const std::vector<MarketGoodPtr>& goods, const OnGoodClicked& onClicked) = 0;
};

/// The section of one kind of good, hidden while there is none.
template <class T>
class MarketCategoryOf : public MarketCategory {
public:
    Ref<SceneObject> _root;

    void Init(const std::vector<MarketGoodPtr>& rawGoods, const OnGoodClicked& onClicked) final {
        Goods goods;
        for (const MarketGoodPtr& good : rawGoods) {
            if (auto own = good.As<T>()) goods.push_back(std::move(own));
        }
        _root->SetActive(!goods.empty());
        if (!goods.empty()) Init(goods, onClicked);
    }

protected:
    using Goods = std::vector<std::shared_ptr<const T>>;
    virtual void Init(const Goods& goods, const OnGoodClicked& onClicked) = 0;
};

/// Fills its tiles in order, as far as they go.
template <class T>
class MarketCategoryList : public MarketCategoryOf<T> {
public:
    std::vector<Ref<GoodDisplay<T>>> _items;

private:
    void Init(const typename MarketCategoryOf<T>::Goods& goods, const OnGoodClicked& onClicked) override {
        for (size_t index = 0; index < _items.size(); ++index) {
            index < goods.size() ? _items[index]->Init(goods[index], onClicked) : _items[index]->Disable();
        }
    }
};

/// Keeps a tile for each good's name.
template <class T>
class MarketCategoryDictionary : public MarketCategoryOf<T> {
public:
    InspectorDictionary<std::string, Ref<GoodDisplay<T>>> _items;

private:
    void Init(const typename MarketCategoryOf<T>::Goods& goods, const OnGoodClicked& onClicked) override {
        for (const auto& [name, tile] : _items._values) {
            const auto good = std::ranges::find(goods, name, &MarketGood::Name);
            good != goods.end() ? tile->Init(*good, onClicked) : tile->Disable();
        }
    }
};

class GoldCategory final : public MarketCategoryList<GoldGood> {};
class DiamondsCategory final : public MarketCategoryDictionary<DiamondsGood> {};
class NftCategory final : public MarketCategoryList<NftGood> {};
class SpecialOfferCategory final : public MarketCategoryList<OfferGood> {};
