#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"

/// A button over the map. The same finger may be panning, so only a short, still, single touch is a click.
class MarkerButton : public ui::Chain<MarkerButton, ui::Control>, public ui::IDragListener {
public:
    Signal<> onClick;

    template <class Receiver, class Action>
    void SetListener(Receiver* receiver, Action action) {
        onClick.Clear();
        onClick.Add(receiver, std::move(action));
    }

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;

private:
    static constexpr double kMaxTapDuration = 0.3;
    /// Of the screen's width.
    static constexpr float kMaxTapNormalizedDistance = 0.1f;

    struct Press {
        double time;
        Vec2 point;
        Vec2 previousPoint;
        float totalDistance = 0;
    };

    bool IsTap(const ui::PointerEvent& release) const;

    std::optional<Press> _press;
};
