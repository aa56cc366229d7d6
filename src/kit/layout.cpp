/*
 * Adds a child to the parent, sets how that child arranges its own children, and returns it for
 * further setters.
 */
#include "kit/layout.h"

#include "kit/palette.h"

namespace kit {
namespace {

/// Room inside a scroll view for the shadows and badges that stick out of its items.
constexpr float kBleed = 10;

} // namespace

ui::Box& Stack(ui::Parent parent) {
    // No flow is set, which is what lets the children overlap.
    return parent->Child();
}

ui::Box& Column(ui::Parent parent, float gap) {
    return parent->Child().Column(gap);
}

ui::Box& Row(ui::Parent parent, float gap) {
    return parent->Child().Row(gap);
}

ui::Box& CenteredRow(ui::Parent parent, float gap) {
    return Row(parent, gap).Justify(Align::Center);
}

ui::Box& Grid(ui::Parent parent, int columns, float gap) {
    return parent->Child().Grid(columns, gap);
}

ui::Box& Spacer(ui::Parent parent) {
    return parent->Child().Grow();
}

ui::ScrollView& List(ui::Parent parent, float gap) {
    auto& list = parent->Child<ui::ScrollView>();
    list._barColor = palette::kPaperEdge;
    // The padding goes to the content, not to the view. Items keep the full width here, with 10
    // free above and below; Strip leaves 10 on all four sides.
    list.MakeContent(ui::Axis::Vertical, gap).Padding(0, kBleed);
    return list;
}

ui::ScrollView& Strip(ui::Parent parent, float gap) {
    auto& strip = parent->Child<ui::ScrollView>();
    strip.MakeContent(ui::Axis::Horizontal, gap).Padding(kBleed);
    return strip;
}

ui::Canvas& Screen(SceneObject& object, int sortingOrder) {
    return object.Add<ui::Canvas>().SetSortingOrder(sortingOrder);
}

} // namespace kit
