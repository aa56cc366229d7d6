#include "windows/produced/templates.h"

namespace produced {
namespace {

namespace palette = kit::palette;

void BuildIcon(ResourceUnit& unit) {
    auto& column = ui::BoxOf(unit).Column(0).Shrink();
    unit._icon = kit::Icon(column, {}, 60);
    auto& bonuses = kit::Column(column, 0).MaxWidth(84);
    unit._bonusesRoot = bonuses.Node();
    unit._amount = kit::Caption(bonuses);
    unit._speed = kit::Caption(bonuses);
    unit._useGradientColor = true;
}

BicolorBonusesResourceUnit::Bonus BuildBonus(ui::Box& column, Sprite symbol) {
    auto& row = kit::CenteredRow(column, 4);
    auto& icon = kit::Icon(row, std::move(symbol), 24);
    return {kit::Caption(row), icon, row.Node(), false, palette::kConfirm, palette::kDanger, palette::kMuted};
}

void BuildTile(CombinedResourceUnit& unit) {
    auto& column = ui::BoxOf(unit).Column(2).Width(124);
    auto& plate = kit::Stack(column).Size(108);
    auto& picture = plate.Node().Add<SimpleResourceUnit>();
    picture._background = kit::Picture(plate).Fill();
    picture._icon = kit::Icon(plate, {}, 76);

    auto& bonuses = column.Node().Add<BicolorBonusesResourceUnit>();
    bonuses._amount = BuildBonus(column, kit::icons::kUp);
    bonuses._speed = BuildBonus(column, kit::icons::kPlay);
    unit._units = {picture, bonuses};
}

} // namespace

Template<ResourceUnit> Icons(ui::Parent parent) {
    return {kit::CenteredRow(parent, 12).AlignChildren(kit::Align::Start), BuildIcon};
}

ResourceUnits& Tiles(ui::Parent parent) {
    auto& row = kit::CenteredRow(parent, 6).AlignChildren(kit::Align::Start);
    auto& units = row.Node().Add<ResourcesUnitsScaleblePool>();
    units._units._toClone = Template<CombinedResourceUnit>(row, BuildTile);
    return units;
}

} // namespace produced
