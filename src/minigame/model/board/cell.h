#pragma once

#include "minigame/model/board/cell_object.h"

namespace Emberfold::GameField {

/// One square of the board. A piece is the content of every cell that it covers.
class Cell final : public Component {
public:
    const Ref<CellObject>& Content() const { return _content; }
    bool Free() const { return !_content; }

    /// The component of the piece that stands here, if there is one and it has one.
    template <class T>
    Ref<T> Get() const {
        return _content ? _content->Node().template Get<T>() : nullptr;
    }

    void SetContent(CellObject& piece);
    void ClearContent();
    /// The piece leaves play at once, and can still be read until the frame ends.
    void DestroyContent();
    void Dispose();

private:
    Ref<CellObject> _content;
};

} // namespace Emberfold::GameField
