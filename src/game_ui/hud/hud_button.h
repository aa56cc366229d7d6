#pragma once

#include "engine/ui/button.h"
#include "foundation/pools/fabric.h"

/// A button whose action can be handed on to its copies.
class HudButton : public Component {
public:
    using Fabric = ::Fabric<HudButton>;

    Ref<ui::Button> _button;

    /// A button that is never given an action keeps the handlers of its template.
    void SetListener(std::function<void()> onClick) {
        if (!onClick && !_onClick) return;
        _onClick = std::move(onClick);
        _button->SetListener(this, [action = _onClick] {
            if (action) action();
        });
    }

    void CopyData(const HudButton& source) {
        SetListener(source._onClick);
        CopingData(source);
    }

protected:
    virtual void CopingData(const HudButton&) {}

private:
    std::function<void()> _onClick;
};
