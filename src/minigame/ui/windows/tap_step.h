#pragma once

#include "engine/ui/button.h"

namespace Emberfold {

/// Lets a routine wait for the player to tap on.
class TapStep : public Object {
public:
    void ListenTo(ui::Button& button) {
        button.SetListener(this, [this] { _tapped = true; });
    }
    /// Forgets the taps made so far.
    engine::Wait Next() {
        _tapped = false;
        return Until([this] { return _tapped; });
    }

private:
    bool _tapped = false;
};

} // namespace Emberfold
