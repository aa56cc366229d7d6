#pragma once

#include "kit/panels.h"

namespace kit {

/// The parts of a dialog that a template fills or hands to its window.
struct DialogParts {
    /// Dims the screen and catches every touch beside the frame. Named "Backdrop".
    ui::Button& backdrop;
    /// The sheet of paper: what a show animation scales.
    ui::Image& frame;
    /// The row that holds the title; a Tag fits after it.
    ui::Box& header;
    ui::Text& title;
    /// Hide it in a dialog that cannot be dismissed.
    ui::Button& close;
    /// A column.
    ui::Box& body;
};

/// A dialog in the middle of the screen, as tall as its body while the screen allows. `root` is made to fill the
/// screen. For the tallest dialogs, whose content changes, `frame.Grow()` takes all the height there is.
DialogParts Dialog(ui::Parent root, std::string titleKey, Tone tone = Tone::Inform);

/// The same at the bottom of the screen, with no dimming, so that the world stays in view.
DialogParts Sheet(ui::Parent root, std::string titleKey, Tone tone = Tone::Inform);

/// Only the dimming, for windows that are no dialogs. `root` is made to fill the screen.
ui::Button& Backdrop(ui::Parent root, Color color = palette::kDim);

} // namespace kit
