#pragma once

#include "state/market/raw_market_good.h"

struct MarketPrice {
    enum class Type { Locked, Free, External, Internal };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Locked, Free, External, Internal)

    explicit MarketPrice(const RawMarketGood& raw);

    Type PriceType;
    /// The product id in the platform's store.
    std::string ExternalId;
    ResourceAmounts InternalPrice;
};

/// A good as the windows see it. It never changes: the market replaces it.
struct MarketGood {
    virtual ~MarketGood() = default;

    std::string Name;
    std::string Store;
    MarketPrice Price;

    bool operator==(const MarketGood& other) const { return Name == other.Name; }

protected:
    explicit MarketGood(const RawMarketGood& raw) : Name(raw.name), Store(raw.store), Price(raw) {}
};

/// Holds a good of any kind, and compares by the good's name.
class MarketGoodPtr {
public:
    MarketGoodPtr() = default;
    template <std::derived_from<MarketGood> Kind>
    MarketGoodPtr(std::shared_ptr<Kind> good) : _good(std::move(good)) {}

    explicit operator bool() const { return _good != nullptr; }
    const MarketGood* operator->() const { return &**this; }
    const MarketGood& operator*() const {
        if (!_good) engine::ThrowMissingObject();
        return *_good;
    }

    /// Null for a good of another kind.
    template <class Kind>
    std::shared_ptr<const Kind> As() const {
        return std::dynamic_pointer_cast<const Kind>(_good);
    }

    bool operator==(const MarketGoodPtr& other) const { return _good && other ? *_good == *other : !_good && !other; }

private:
    std::shared_ptr<const MarketGood> _good;
};

struct SingleResourceGood : MarketGood {
    explicit SingleResourceGood(const RawMarketGood& raw) : MarketGood(raw), Resource(raw.GetSingleResource()) {}

    ResourceAmount Resource;
};

struct GoldGood : SingleResourceGood {
    using SingleResourceGood::SingleResourceGood;
};

struct DiamondsGood : SingleResourceGood {
    using SingleResourceGood::SingleResourceGood;
};

struct NftGood : MarketGood {
    explicit NftGood(const RawMarketGood& raw) : MarketGood(raw), Buildings(raw.GetBuildings()) {}

    std::vector<Building> Buildings;

    /// The same good at the same price, giving other buildings.
    std::shared_ptr<const NftGood> Mutate(std::vector<Building> buildings) const;
    std::shared_ptr<const NftGood> Mutate(const Building& building) const { return Mutate(std::vector{building}); }
};

struct OfferGood : MarketGood {
    explicit OfferGood(const RawMarketGood& raw) : MarketGood(raw) {}
};
