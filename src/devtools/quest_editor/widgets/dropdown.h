#pragma once

#include "devtools/quest_editor/widgets/dropdown_items.h"
#include "engine/ui/widgets.h"
#include "foundation/pools/object_pool.h"

namespace Core::Quests::Tools {

/// One line of a drop-down.
class DropdownUnit final : public Component {
public:
    Ref<ui::Text> _id, _name;
    /// Both are optional.
    Ref<ui::Button> _select;
    Ref<ui::Image> _sprite;

    void Init(const DropdownSimpleUnit& item, std::function<void(DropdownSimpleUnit)> onSelected = {});
};

/// Picks an id from a list. A value that the list lacks is kept, and shown as lost.
class Dropdown final : public Component {
public:
    using Callback = std::function<void(Dropdown&)>;

    Ref<DropdownUnit> _collapsedUnit;
    Ref<SceneObject> _expandRoot;
    Ref<ui::Button> _expand, _destroy;
    ObjectPool<DropdownUnit> _units;

    Dropdown& Init(std::optional<int> current, const DropdownItems& items, Callback onTryDestroy = {},
                   Callback onChanged = {});
    template <IDropdownUnit Item>
    Dropdown& Init(std::optional<int> current, const std::vector<Item>& items, Callback onTryDestroy = {},
                   Callback onChanged = {}) {
        DropdownItems plain;
        for (const Item& item : items) plain.push_back(DropdownSimpleUnit::From(item));
        return Init(current, plain, std::move(onTryDestroy), std::move(onChanged));
    }

    std::optional<int> Value() const { return _value; }
    int ValueOrZero() const { return _value.value_or(0); }

    void Select(DropdownSimpleUnit item);
    void Expand() { _expandRoot->SetActive(!_expandRoot->IsActiveSelf()); }

private:
    Callback _onChanged;
    std::optional<int> _value;
};

void BuildDropdown(Dropdown& dropdown);
/// A captioned drop-down, named after its caption.
Dropdown& DropdownLine(ui::Parent parent, std::string caption);
Dropdown& AddDropdown(ui::Parent row, std::string name);

} // namespace Core::Quests::Tools
