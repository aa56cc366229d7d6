#pragma once

#include "engine/prelude.h"
#include "state/quests/model/dropdown_unit.h"

namespace Core::Quests::Tools {

/// A plain item of a drop-down. One made without arguments stands for a value that no item has.
class DropdownSimpleUnit {
public:
    DropdownSimpleUnit() = default;
    DropdownSimpleUnit(int id, std::string name, bool exists, engine::Sprite sprite = {})
        : _id(id), _name(std::move(name)), _sprite(std::move(sprite)), _exists(exists) {}

    static DropdownSimpleUnit From(const IDropdownUnit auto& unit) {
        return {unit.Id(), unit.Name(), unit.Exists(), unit.Sprite()};
    }

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const engine::Sprite& Sprite() const { return _sprite; }
    bool Exists() const { return _exists; }

private:
    int _id = 0;
    std::string _name;
    engine::Sprite _sprite;
    bool _exists = false;
};

using DropdownItems = std::vector<DropdownSimpleUnit>;

namespace DropdownEnumUnit {

template <engine::NamedEnum E>
DropdownSimpleUnit New(E value) {
    return {static_cast<int>(value), engine::EnumName(value), true};
}

/// In ascending order of value.
template <engine::NamedEnum E>
DropdownItems AsDropdownList() {
    DropdownItems items;
    for (const auto& member : engine::EnumMembers<E>()) items.push_back(New(member.value));
    std::ranges::stable_sort(items, {}, &DropdownSimpleUnit::Id);
    return items;
}

} // namespace DropdownEnumUnit

} // namespace Core::Quests::Tools
