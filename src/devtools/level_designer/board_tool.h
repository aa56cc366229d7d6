#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/board/board.h"

namespace Emberfold {

/// Base of the tools that act on the cell under the mouse while they are enabled.
class BoardTool : public Component {
public:
    /// An object of the world that marks that cell.
    Ref<SceneObject> _marker;

protected:
    /// None while the mouse is over a panel.
    static std::optional<Vec2i> PointedCell();
    static bool Clicked();
    static void SaveBoard();

    /// The pointed piece's `T`. The marker shows exactly when there is one.
    template <class T>
    Ref<T> MarkPointed() const {
        const auto cell = PointedCell();
        const Ref<T> found = cell ? Board::Instance()->GetComponentInPoint<T>(*cell) : nullptr;
        _marker->SetActive(static_cast<bool>(found));
        if (found) _marker->SetPosition(GridToWorld(*cell));
        return found;
    }
    template <class T>
    static const std::string& NameOf(const Ref<T>& part) {
        return part.template As<Component>()->Node().Name();
    }

    void OnDisable() override {
        if (_marker) _marker->SetActive(false);
    }
};

} // namespace Emberfold
