/*
 * Builds the quest pop-up and wires its widgets into the components that read them.
 * AddQuestEditPopUp lays out a header and three columns: general fields, then conditions, then
 * rewards. The helpers each build one section and return the component or button that the caller
 * must keep. Reward rows and previous quests are not built here but get templates that make them
 * later.
 */
#include "devtools/forms/form.h"
#include "devtools/quest_editor/popup/previous_quests.h"
#include "devtools/quest_editor/popup/quest_edit_pop_up.h"
#include "devtools/quest_editor/popup/requirement_display.h"
#include "devtools/quest_editor/popup/reward_display.h"

namespace Core::Quests::Tools {

namespace form = devtools::form;
using kit::Tone;

namespace {

// The returned box is the content of the list, not the column itself, so what callers add goes
// inside the list. Zero width with Grow makes the column take its width from the free space and
// not from its contents.
ui::Box& AddColumn(ui::Box& body) {
    return kit::List(kit::Column(body).Width(0).Grow(), kit::kSmallGap).Content();
}

/// A section's caption with the button that adds a row to it.
ui::Button& AddSection(ui::Box& column, std::string caption, std::string buttonName) {
    auto& row = kit::Row(column);
    kit::Heading(row, std::move(caption)).Left().Grow();
    return form::IconButton(row, Tone::Confirm, kit::icons::kPlus, std::move(buttonName));
}

// Each panel starts hidden and is entered in the display's _data, through which the display
// reaches it. The caller sets whatever tells panels of one class apart, such as _type or _mode, on
// the returned reference.
template <class Panel>
Panel& AddPanel(RequirementDisplay& display) {
    auto& panel = kit::Column(display, kit::kSmallGap).Hidden().Node().template Add<Panel>();
    panel._root = panel.Node();
    // Only panel classes that have an _amount member get the field; for the others this line
    // compiles to nothing.
    if constexpr (requires { panel._amount; }) panel._amount = form::FieldLine(panel, "Amount");
    display._data.emplace_back(panel);
    return panel;
}

RequirementDisplay& AddRequirement(ui::Box& column) {
    using enum RequirementType;
    kit::Heading(column, "Requirement").Left();
    auto& display = kit::Column(column, kit::kSmallGap).Node().Add<RequirementDisplay>();
    display._type = DropdownLine(display, "Kind");

    // One class serves several requirement types here, so each type gets a panel of its own,
    // marked by _type.
    for (const auto type : {None, LinkEmail}) AddPanel<EmptyRequirementDataDisplay>(display)._type = type;
    for (const auto type : {ShowAd, BuyContestTickets, FinishDragonsLevels})
        AddPanel<AmountRequirementDataDisplay>(display)._type = type;
    AddPanel<ClaimCrystalsRequiromentDisplay>(display)._type = ClaimFreeCrystals;
    AddPanel<ProduceGoodsRequirementDataDisplay>(display);
    AddPanel<ClearTerritoryRequirementDataDisplay>(display);

    using GoodsMode = SpecificGoodsRequirementDataDisplay::Mode;
    // Produce and Give need the same widgets, so the loop makes two panels that differ only in
    // _mode. The loops below do the same with a bool.
    for (const auto mode : {GoodsMode::Produce, GoodsMode::Give}) {
        auto& goods = AddPanel<SpecificGoodsRequirementDataDisplay>(display);
        goods._mode = mode;
        goods._resource = DropdownLine(goods, "Resource");
    }
    for (const bool complete : {true, false}) {
        auto& orders = AddPanel<OrdersRequirementDataDisplay>(display);
        orders._complete = complete;
        orders._count = form::FieldLine(orders, "Orders");
    }
    for (const bool earn : {true, false}) {
        auto& money = AddPanel<GoldRequirementDataDisplay>(display);
        money._earn = earn;
        money._currency = DropdownLine(money, "Currency");
    }

    auto& build = AddPanel<BuildBuildingRequirementDataDisplay>(display);
    build._any = form::SwitchLine(build, "Any building");
    build._buildingId = DropdownLine(build, "Building");
    // This is the box that form::Line returned, one level above the drop-down, so the root takes
    // in more than the drop-down's own node.
    build._idRoot = build._buildingId->Node().Parent();

    auto& levelUp = AddPanel<LevelUpBuildingRequirementDataDisplay>(display);
    levelUp._levelUps = form::FieldLine(levelUp, "Level-ups");

    auto& quests = AddPanel<CompleteQuestsRequirementDataDisplay>(display);
    quests._questType = DropdownLine(quests, "Quest kind");
    return display;
}

// The component sits on the column's own node, which it shares with whatever else the column
// holds, so its rows go under a separate _root.
PreviousQuests& AddPrevious(ui::Box& column) {
    auto& previous = column.Node().Add<PreviousQuests>();
    previous._add = AddSection(column, "Previous quests", "Add previous");
    previous._root = kit::Column(column, kit::kSmallGap).Node();
    previous._template = BuildDropdown;
    return previous;
}

RewardDisplay& AddReward(ui::Box& column, std::shared_ptr<ResourceIcons> icons) {
    auto& reward = column.Node().Add<RewardDisplay>();
    reward._addCurrency = AddSection(column, "Money reward", "Add currency");
    reward._currenciesRoot = kit::Column(column, kit::kSmallGap).Node();
    reward._addResource = AddSection(column, "Resource reward", "Add resource");
    reward._resourcesRoot = kit::Column(column, kit::kSmallGap).Node();
    // The template runs each time a row is added, long after this function has returned, so it
    // holds its own share of the icons. It hands them to the row before ResourceDisplay::Init
    // needs them.
    reward._template = [icons](ResourceDisplay& row) {
        ui::BoxOf(row).Row(kit::kSmallGap).AlignChildren(ui::Align::Start);
        row._icons = icons;
        row._icon = kit::Icon(row, {}, 80);
        // Children are laid out in the order they are made: icon, amount, then the drop-down,
        // which grows into the width that the fixed amount field leaves.
        row._amount = form::Field(row, "Reward").Width(210);
        row._type = AddDropdown(row, "Rewarded");
    };
    return reward;
}

} // namespace

QuestEditPopUp& AddQuestEditPopUp(ui::Box& screen, std::shared_ptr<DialogsData> dialogs,
                                  std::shared_ptr<ResourceIcons> icons) {
    const auto [root, header, body] = form::Popup(screen, "Quest");
    auto& popUp = root.Node().Add<QuestEditPopUp>();
    popUp._dialogs = std::move(dialogs);
    popUp._root = root.Node();
    popUp._id = kit::Title(header);
    popUp._questType = kit::Tag(header, Tone::Inform);
    kit::Spacer(header);
    popUp._save = form::Button(header, Tone::Confirm, "Save");
    popUp._hide = form::Button(header, Tone::Danger, "Cancel");

    auto& about = AddColumn(body);
    popUp._name = form::FieldLine(about, "Name");
    popUp._description = form::FieldLine(about, "Description");
    popUp._priority = form::FieldLine(about, "Priority");
    popUp._minTownhall = form::FieldLine(about, "Town hall level");
    popUp._startDialog = DropdownLine(about, "Start dialogue");
    popUp._endDialog = DropdownLine(about, "End dialogue");
    popUp._available = form::SwitchLine(about, "Available");
    popUp._adCanChange = form::SwitchLine(about, "Ad can change");
    kit::Heading(about, "Servers").Left();
    auto& targets = kit::Grid(about, 2, kit::kSmallGap);
    // Walking the enum gives each member its switch, stored with its value, so a new target
    // appears here without a change to this code.
    for (const auto& [target, name] : engine::EnumMembers<Target>()) {
        popUp._targets._values.push_back({target, form::SwitchLine(targets, std::string(name))});
    }

    auto& conditions = AddColumn(body);
    // The order of these calls is the order of the sections from top to bottom, as both add to the
    // same column.
    popUp._requirement = AddRequirement(conditions);
    popUp._previous = AddPrevious(conditions);
    popUp._reward = AddReward(AddColumn(body), std::move(icons));
    return popUp;
}

} // namespace Core::Quests::Tools
