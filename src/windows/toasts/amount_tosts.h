/*
 * Pairs each request about a changed amount with the toast that shows it. CanMerge tells whether a
 * toast can take a further request, and Init then adds the new delta to what is already displayed.
 * Single resources and currencies merge by direction, so gains and losses do not cancel out in one
 * toast. Batches merge by a hash of what changed and which way.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "server/records/resource.h"
#include "server/records/wallet.h"
#include "state/contests/contest_messages.h"
#include "windows/toasts/dynamic_value.h"
#include "windows/toasts/tost.h"

struct ResourceChangedRequest : TostRequest {
    ResourceChangedRequest(int resourceId, float delta) : ResourceId(resourceId), Delta(delta) {}

    int ResourceId;
    float Delta;
};

/// Sums the changes of one resource in one direction.
class ResourceChangedTost final : public TostOf<ResourceChangedRequest> {
public:
    Ref<ui::Image> _image;
    Ref<AbstractDynamicValue> _amount;
    std::vector<Ref<ui::Image>> _coloredImages;
    Ref<ui::Text> _coloredText;
    Color _positive, _negative;

    bool CanMerge(const Request& request) const override;
    void Init(const Request& request) override;

private:
    // The first request, empty until Init. It fixes the resource and the direction that CanMerge
    // compares with.
    std::optional<Request> _request;
    float _delta = 0;
};

// Needs the complete list when it is built: Hash is computed in the constructor and does not
// follow later edits of Deltas.
struct BatchResourceChangedRequest : TostRequest {
    explicit BatchResourceChangedRequest(ResourcePairs deltas);

    ResourcePairs Deltas;
    /// Of the resources and the signs of their changes, in order.
    size_t Hash = 0;
};

class BatchResourceChangedTostUnit : public Component {
public:
    Ref<ui::Image> _icon;
    Ref<AbstractDynamicValue> _value;

    void Add(int resourceId, float delta);

private:
    float _currentValue = 0;
};

/// Several resources that changed together, such as the ingredients of a craft.
class BatchResourceChangedTost final : public TostOf<BatchResourceChangedRequest> {
public:
    Template<BatchResourceChangedTostUnit> _toClone;

    bool CanMerge(const Request& request) const override { return request.Hash == _hash; }
    void Init(const Request& request) override;

private:
    // One unit for each resource id, so merged batches add to the units already there.
    std::unordered_map<int, Ref<BatchResourceChangedTostUnit>> _spawnedUnits;
    size_t _hash = 0;
};

template <CurrencyType kCurrency>
struct CurrencyChangedRequest : TostRequest {
    // Lets the spawner and the template builder read the currency from the toast's Request type.
    static constexpr CurrencyType Currency = kCurrency;

    explicit CurrencyChangedRequest(float delta) : Delta(delta) {}

    float Delta;
};

using GoldChangedRequest = CurrencyChangedRequest<CurrencyType::gold>;
using DiamondsChangedRequest = CurrencyChangedRequest<CurrencyType::diamond>;

/// Sums the changes of one currency in one direction.
template <class TRequest>
class CurrencyChangedTost : public TostOf<TRequest> {
public:
    Ref<AbstractDynamicValue> _amount;

    // With a sum of 5, a gain of 3 merges into 8 and a loss of 2 is refused.
    bool CanMerge(const TRequest& request) const override { return (request.Delta > 0) == (_delta > 0); }
    void Init(const TRequest& request) override { _amount->SetValue(_delta += request.Delta); }

private:
    float _delta = 0;
};

class GoldChangedTost final : public CurrencyChangedTost<GoldChangedRequest> {};
class DiamondsChangedTost final : public CurrencyChangedTost<DiamondsChangedRequest> {};
