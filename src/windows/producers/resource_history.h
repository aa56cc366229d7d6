#pragma once

#include "foundation/prelude.h"

/// The resources that the player has come through on the way to the one shown, the latest last.
class ResourceHistory {
public:
    /// Does nothing when the resource is the latest already.
    void Push(int resourceId) {
        if (_ids.empty() || _ids.back() != resourceId) _ids.push_back(resourceId);
    }

    std::optional<int> Pop() {
        if (_ids.empty()) return std::nullopt;
        const int latest = _ids.back();
        _ids.pop_back();
        return latest;
    }

private:
    std::vector<int> _ids;
};
