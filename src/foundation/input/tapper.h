#pragma once

#include "foundation/input/ux_input.h"

namespace Core::UX {

class ITappable {
public:
    virtual ~ITappable() = default;
    virtual void Tap() = 0;
};

/// Turns a short, still touch into a Tap on whatever is under the finger.
class Tapper : public UXInput {
public:
    float _tapMaxDuration = 0.2f;
    /// As a share of the screen's width.
    float _tapNormalizedMaxDistance = 0.1f;

private:
    void OnUpdated(const std::optional<UXTouch>& touch) override;
    bool IsTap(const UXTouch& ending) const;

    std::optional<engine::Touch> _startTouch;
};

} // namespace Core::UX

using Core::UX::ITappable, Core::UX::Tapper;
