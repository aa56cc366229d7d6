#pragma once

#include "kit/kit.h"
#include "kit/motion.h"
#include "kit/skins.h"
#include "minigame/model/money/currency_type.h"
#include "minigame/ui/layout/rect_transform_movable.h"
#include "minigame/ui/windows/dressing.h"
#include "minigame/ui/windows/feature_window.h"

/// Pieces that the templates of several windows share.
namespace Emberfold::parts {

/// A dialog whose close button and backdrop are the window's exits.
template <class Self>
kit::DialogParts Dialog(FeatureWindow<Self>& window, std::string title, kit::Tone tone = kit::Tone::Inform,
                        int sortingOrder = UI::order::kFeature) {
    const auto dialog = UI::dress::Dialog(window, std::move(title), tone, sortingOrder);
    window._exits = {dialog.close, dialog.backdrop};
    return dialog;
}

/// Hides the board behind a dark, glowing screen, for a reward's presentation.
ui::Box& Stage(UI::Window& window, int sortingOrder);

/// A pill that counts a currency. Flying icons go to the one that appeared last.
ui::Image& Wallet(ui::Parent parent, CurrencyType currency);

/// Adds an icon and a number to a row or button, and returns the number.
ui::Text& Amount(ui::Parent row, Sprite icon);
/// The same, in white.
ui::Text& Price(ui::Parent button, CurrencyType currency);

/// A large picture with a light behind it.
ui::Image& Showpiece(ui::Parent parent, Sprite sprite = {}, float side = 260);

/// A sentence on a sunken bed, which says why something cannot be done.
ui::Image& Notice(ui::Parent parent, Sprite icon, std::string key);

/// "Tap to continue", at the foot of a stage.
ui::Text& TapHint(ui::Parent stage);

/// An invisible place for things to move to.
ui::Box& Spot(ui::Parent parent, Vec2 anchor, Vec2 offset = {});

/// Frees a box from its layout, to glide between spots.
RectTransformMovable& Movable(ui::Box& box);

} // namespace Emberfold::parts
