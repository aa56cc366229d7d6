/*
 * Adds up the deltas of the requests that reach one toast and hands the running sum to a gliding
 * number, so a merge moves the number on instead of starting it again.
 */
#include "windows/toasts/amount_tosts.h"

#include "state/client_catalogs/resource_icons.h"
#include "windows/toasts/dynamic_value.h"

bool ResourceChangedTost::CanMerge(const Request& request) const {
    return !_request || (_request->ResourceId == request.ResourceId && (_request->Delta < 0) == (request.Delta < 0));
}

void ResourceChangedTost::Init(const Request& request) {
    _amount->SetValue(_delta += request.Delta);
    // The first request settles the icon and the colour; merged ones only add to the sum.
    if (_request) return;

    _request = request;
    _image->SetSprite(Global<ResourceIcons>()[request.ResourceId]);
    const Color color = request.Delta > 0 ? _positive : _negative;
    for (const auto& image : _coloredImages) image->SetColor(color);
    _coloredText->SetColor(color);
}

BatchResourceChangedRequest::BatchResourceChangedRequest(ResourcePairs deltas) : Deltas(std::move(deltas)) {
    // Order and sign count, amounts do not: id 3 falling gives 3 * 2 + 1 = 7, and id 5 rising
    // after it gives 7 * 1,000,003 + 10 = 7,000,031.
    constexpr size_t kPrime = 1'000'003;
    for (const auto& [id, delta] : Deltas) Hash = Hash * kPrime + static_cast<size_t>(id) * 2 + (delta < 0);
}

void BatchResourceChangedTostUnit::Add(int resourceId, float delta) {
    _icon->SetSprite(Global<ResourceIcons>()[resourceId]);
    _value->SetValue(_currentValue += delta);
}

void BatchResourceChangedTost::Init(const Request& request) {
    _hash = request.Hash;
    for (const auto& [id, delta] : request.Deltas) {
        // An id seen for the first time gets an empty entry here, which the next line fills; a
        // merged request finds the unit and adds to it.
        auto& unit = _spawnedUnits[id];
        if (!unit) unit = _toClone.Instantiate();
        unit->Add(id, delta);
    }
}
