#pragma once

#include <set>

#include "engine/prelude.h"
#include "foundation/storage/prefs_extra.h"

/// The dialogues that a player has seen.
struct DialogsStatus {
    std::set<int> _viewed;

    bool Viewed(int dialogId) const { return _viewed.contains(dialogId); }
    /// A copy that has this dialogue too.
    [[nodiscard]] DialogsStatus View(int dialogId) const {
        DialogsStatus status = *this;
        status._viewed.insert(dialogId);
        return status;
    }

    JSON_FIELDS(DialogsStatus, _viewed)
};

STORED_TYPE_NAME(DialogsStatus, "DialogsStatus");
