#pragma once

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

// Every kit function adds one piece as the last child of its first argument and returns it, ready for the chained
// setters of ui::Box. Lengths are layout pixels: the screen is 1080 wide and at least 1920 tall.
namespace kit {

using ui::Align;
namespace anchor = ui::anchor;

constexpr float kGap = 24;
constexpr float kSmallGap = 12;
/// From the edge of the screen.
constexpr float kMargin = 32;
/// The least side of anything that is tapped.
constexpr float kTouchSize = 120;

/// Children on top of one another; also a plain holder for something to show and hide.
ui::Box& Stack(ui::Parent parent);
ui::Box& Column(ui::Parent parent, float gap = kGap);
ui::Box& Row(ui::Parent parent, float gap = kGap);
/// A row whose children huddle in the middle.
ui::Box& CenteredRow(ui::Parent parent, float gap = kSmallGap);
ui::Box& Grid(ui::Parent parent, int columns, float gap = kGap);
/// Takes the room that the other children of a row or column leave.
ui::Box& Spacer(ui::Parent parent);

/// Fill `Content()`. It scrolls once its dialog, or its MaxHeight, leaves it too little room; for that it must be the
/// direct child of a column, and boxes between it and the dialog's body must Shrink() or Grow().
ui::ScrollView& List(ui::Parent parent, float gap = kGap);
/// The same, sideways.
ui::ScrollView& Strip(ui::Parent parent, float gap = kGap);

/// A canvas of its own that covers the screen.
ui::Canvas& Screen(SceneObject& object, int sortingOrder);

} // namespace kit
