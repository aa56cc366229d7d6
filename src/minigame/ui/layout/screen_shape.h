#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"

// Components that adapt a template to the shape of the screen. "Fat" is its width over its height.
namespace Emberfold {

/// Scales the canvas on its object by the screen's width, its height or a blend, depending on the screen's shape.
class CanvasMatchScaler final : public Component {
public:
    struct Unit {
        Vec2i _aspectRatio{0};
        /// 0 follows the width and 1 the height.
        float _match = 0;

        float Ratio() const {
            return _aspectRatio.x > 0 ? static_cast<float>(_aspectRatio.y) / static_cast<float>(_aspectRatio.x) : 0;
        }
        float Match() const { return _match; }
    };

    /// With fewer than two it does nothing.
    std::vector<Unit> _units;
    Vec2 _referenceResolution{1080, 1920};

private:
    /// Found on the same object when it is first needed.
    Ref<ui::Canvas> _canvasScaler;

    void OnUpdate() override;
    float MatchFor(float ratio);
};

/// Gives the cells of a grid another size on wide screens. A side of kAuto is the grid's own.
class GridBehaviorSwitcher final : public Component {
public:
    Ref<ui::Box> _gridLayoutGroup;
    Vec2 _normalScale{ui::Style::kAuto}, _wideScale{ui::Style::kAuto};
    float _wideStep = 0.5f;

private:
    void OnUpdate() override;

    float _previousFat = -1;
};

/// Gives widgets the anchors that suit the screen.
class UIBehaviorSwitcher final : public Component {
public:
    struct Unit {
        struct State {
            /// For whoever reads the template.
            std::string _name;
            float MinFatC = 1;
            /// Whose anchors are copied.
            Ref<ui::Box> Rect;
        };

        std::string _name;
        Ref<ui::Box> _goal;
        /// The last that fits is taken, or else the first.
        std::vector<State> _states;

        void Apply(float fat) const;
    };

    std::vector<Unit> _units;

private:
    void OnUpdate() override;

    Vec2 _previousResolution{0};
};

/// Shrinks a widget until it is no taller than its border.
class RectTransformScaler final : public Component {
public:
    Ref<ui::Box> _goal, _border;

private:
    void OnUpdate() override;

    float _previousScale = -1;
};

} // namespace Emberfold
