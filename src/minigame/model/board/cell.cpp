/*
 * Holds a square's reference to the piece covering it, and refuses another until that one is
 * cleared.
 */
#include "minigame/model/board/cell.h"

namespace Emberfold::GameField {

void Cell::SetContent(CellObject& piece) {
    if (_content) return Console::Error("Already have content");
    _content = piece;
}

void Cell::ClearContent() {
    if (!_content) Console::Error("There is no contetn in " + Node().Name());
    _content = nullptr;
}

void Cell::DestroyContent() {
    if (const auto piece = std::exchange(_content, nullptr)) {
        // Disabling takes the piece off the roster at once, without waiting for its destruction.
        piece->SetActive(false);
        piece->Node().Destroy();
    }
}

void Cell::Dispose() {
    DestroyContent();
    Node().Destroy();
}

} // namespace Emberfold::GameField
