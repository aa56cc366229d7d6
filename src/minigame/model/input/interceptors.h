#pragma once

#include "minigame/model/input/handlers.h"

namespace Emberfold {

// Each swallows touches that must not reach the board, so they stand first in their lists.

class WindowOverlapSwipeInterceptor final : public Swiper {
public:
    bool CanStartSwipe(const Touch& touch) const override;
};

class WindowOverlapTapInterceptor final : public Tapper {
public:
    bool CanTap(const Touch& touch) const override;
};

class MaskSwipeInterceptor final : public Swiper {
public:
    bool CanStartSwipe(const Touch& touch) const override;
};

class MaskTapInterceptor final : public Tapper {
public:
    bool CanTap(const Touch& touch) const override;
};

/// A tap on a button of the HUD or of a marker is not meant for the piece under it.
class ControlTapInterceptor final : public Tapper {
public:
    bool CanTap(const Touch& touch) const override;
};

} // namespace Emberfold
