/*
 * Keeps one sort button selected, remembers its type in the preferences and reports changes.
 * OnCreate restores the stored choice through OnSelected, the same path that a click takes, so the
 * label, the animation and the stored value are set alike.
 */
#include "windows/producers/resource_window_sort.h"

void SortButton::Init(std::function<void(SortButton&)> onSelected) {
    _button->SetListener(this, [this, onSelected = std::move(onSelected)] { onSelected(*this); });
}

void SortButton::SetSelected(bool selected) {
    _selected = selected;
    // An inactive button only remembers its state; OnEnable plays it once the button appears.
    if (Node().IsActiveInHierarchy()) _animator->SetTrigger(selected ? _select : _deselect);
}

void ResourceWindowSort::OnCreate() {
    _cashed.emplace("ResourceWindowSort", static_cast<int>(SortType::Energy));
    for (const auto& button : _buttons) button->Init(std::bind_front(&ResourceWindowSort::OnSelected, this));
    _show->SetListener(this, &ResourceWindowSort::Show);
    _hide->SetListener(this, &ResourceWindowSort::Hide);

    const auto stored = std::ranges::find(_buttons, _cashed->Value(),
                                          [](const auto& button) { return static_cast<int>(button->Type()); });
    // A stored number that matches none of the buttons falls back to the default one.
    OnSelected(stored != _buttons.end() ? **stored : *_default);
}

void ResourceWindowSort::Show() {
    _animator->SetTrigger(_expand);
    _maskRoot->SetPosition(_button->Position());
}

void ResourceWindowSort::OnSelected(SortButton& button) {
    if (_selected.Get() == &button) return;
    if (_selected) _selected->Deselect();
    _selected = button;
    button.Select();

    _label->SetKey(button.TranslationKey());
    _cashed->SetValue(static_cast<int>(Current()));
    // OnCreate can come here before Init has given a callback, hence the check. _selected is
    // already the new button, so a listener that asks Current gets the new type.
    if (_onChanged) _onChanged(Current());
    Hide();
}
