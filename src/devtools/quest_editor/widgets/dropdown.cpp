/*
 * Runs a drop-down: Init sets the value and fills the closed line and the list, and Select takes a
 * choice, closes the list and reports it. _value is the truth, and the lines only show it.
 */
#include "devtools/quest_editor/widgets/dropdown.h"

namespace Core::Quests::Tools {

void DropdownUnit::Init(const DropdownSimpleUnit& item, std::function<void(DropdownSimpleUnit)> onSelected) {
    _id->SetText(item.Exists() ? ToText(item.Id()) : "_");
    _name->SetText(item.Exists() ? item.Name() : "lost");
    // The closed line has no _select button and gets no callback, so only list rows react here.
    if (_select && onSelected) _select->SetListener(this, [item, onSelected] { onSelected(item); });
    if (_sprite) _sprite->SetSprite(item.Sprite()).SetEnabled(item.Exists() && item.Sprite());
}

Dropdown& Dropdown::Init(std::optional<int> current, const DropdownItems& items, Callback onTryDestroy,
                         Callback onChanged) {
    _expandRoot->SetActive(false);
    _expand->SetListener(this, &Dropdown::Expand);
    _destroy->SetActive(onTryDestroy != nullptr);
    _destroy->SetListener(this, [this, onTryDestroy] {
        if (onTryDestroy) onTryDestroy(*this);
    });
    _onChanged = std::move(onChanged);
    _value = current;

    // An empty current matches no item. If 7 is missing from the list, the line shows "lost" but
    // Value() still returns 7.
    const auto chosen = std::ranges::find_if(items, [&](const auto& item) { return item.Id() == current; });
    _collapsedUnit->Init(chosen != items.end() ? *chosen : DropdownSimpleUnit());
    _units.SetLength(items.size());
    for (size_t row = 0; row < items.size(); ++row)
        _units[row]->Init(items[row], engine::Weakly(this, &Dropdown::Select));
    return *this;
}

void Dropdown::Select(DropdownSimpleUnit item) {
    // Set before the callback, which reads the new id through the drop-down.
    _value = item.Id();
    _collapsedUnit->Init(item);
    _expandRoot->SetActive(false);
    // A copy, since the callback may call Init.
    if (const Callback onChanged = _onChanged) onChanged(*this);
}

} // namespace Core::Quests::Tools
