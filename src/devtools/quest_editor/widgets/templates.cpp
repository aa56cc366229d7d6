/*
 * Builds the widgets of a drop-down: a head that shows the current item, and a list below it that
 * starts hidden. The same face is used for the head and for the rows.
 */
#include "devtools/forms/form.h"
#include "devtools/quest_editor/widgets/dropdown.h"

namespace Core::Quests::Tools {

namespace form = devtools::form;

namespace {

void FillUnit(DropdownUnit& unit, ui::Button& face) {
    kit::DressCard(face);
    face.Row(kit::kSmallGap).MinSize(0, 0).Height(84).Padding(20, 4);
    unit._id = kit::Caption(face).Width(90);
    unit._sprite = kit::Icon(face, {}, kit::kSmallIcon);
    unit._name = form::Value(face).Width(0).Grow();
}

void BuildRow(DropdownUnit& unit) {
    // The button is the whole row, so a click anywhere on it selects the item.
    unit._select = ui::BoxOf(unit).Child<ui::Button>();
    FillUnit(unit, *unit._select);
}

} // namespace

void BuildDropdown(Dropdown& dropdown) {
    auto& head = kit::Row(ui::BoxOf(dropdown).Column(kit::kSmallGap), kit::kSmallGap);
    auto& face = head.Child<ui::Button>().Width(0).Grow().Named("Expand");
    dropdown._expand = face;
    // _select stays unset on this unit, because its button opens the list instead.
    dropdown._collapsedUnit = face.Node().Add<DropdownUnit>();
    FillUnit(*dropdown._collapsedUnit, face);
    kit::Icon(face, kit::icons::kDown, 36).SetColor(kit::palette::kMuted);
    // Hidden until Dropdown::Init learns whether there is a destroy callback.
    dropdown._destroy = form::IconButton(head, kit::Tone::Danger, kit::icons::kClose, "Remove").Hidden();

    auto& bed = kit::Well(dropdown).Padding(kit::kSmallGap, 0).Named("Items").Hidden();
    dropdown._expandRoot = bed.Node();
    // Rows are 84 high with gaps of 6, so 600 shows six whole rows and part of a seventh.
    dropdown._units._toClone = Template<DropdownUnit>(kit::List(bed, 6).MaxHeight(600).Content(), BuildRow);
}

Dropdown& AddDropdown(ui::Parent row, std::string name) {
    auto& dropdown = kit::Stack(row).Width(0).Grow().Named(std::move(name)).Node().Add<Dropdown>();
    BuildDropdown(dropdown);
    return dropdown;
}

Dropdown& DropdownLine(ui::Parent parent, std::string caption) {
    // The caption is used twice, so it is not moved.
    return AddDropdown(form::Line(parent, caption), caption);
}

} // namespace Core::Quests::Tools
