/*
 * Sets up one button per branch, then waits until a tap puts that branch's lines in the trigger or
 * the wait is cancelled. Either way the display hides itself and refuses another Show.
 */
#include "game_ui/dialogues/fork_display.h"

using namespace Core::Quests;

void ForkButton::Init(const Branch& branch, std::function<void(Speeches)> onSelected) {
    _text->SetText(branch.Answer.Text());
    _button->SetListener(this, [onSelected = std::move(onSelected), lines = branch.Speeches] { onSelected(lines); });
}

Task<std::optional<Speeches>> ForkDisplay::Show(Fork fork, CancellationToken cancellation) {
    if (_destroyed) throw InvalidOperationError("Cannot Show ForkDisplay after destroying");

    _buttons.SetLength(fork.Branches().size());
    for (int index = 0; const Branch& branch : fork.Branches()) {
        _buttons[index++]->Init(branch, [this](Speeches lines) { _trigger.Set(std::move(lines)); });
    }
    auto chosen = co_await _trigger.Reset().Wait(cancellation);

    Hide();
    // Hide has already scheduled the node's destruction.
    _destroyed = true;
    co_return chosen;
}
