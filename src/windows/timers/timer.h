#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/prelude.h"

/// A countdown, split into the parts that its template shows. A subclass puts them on screen.
class Timer : public Component {
public:
    /// Shown while the timer is in use.
    Ref<SceneObject> _root;
    bool _days = false;
    bool _hours = false;
    bool _minutes = false;
    bool _seconds = false;

    /// Counts down to this moment of the corrected clock, and stays at zero.
    void SetTimer(int64_t targetMs);
    /// Shows a fixed duration.
    void SetTimestamp(int64_t durationMs);
    void Disable();

protected:
    /// Two digits or more for each shown part, largest first. Parts that are not shown are dropped, not carried.
    virtual void OnTimeChanged(std::span<const std::string> numbers) = 0;

private:
    void OnUpdate() override;
    void Show(int64_t durationMs);

    std::optional<int64_t> _targetMs;
    /// The count of the smallest shown unit that is on screen.
    std::optional<int64_t> _previousState;
};
