#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/store/rewards.h"
#include "minigame/ui/store/no_room_notice.h"

namespace Emberfold {

/// The gifts of hourglasses that wait in the store.
namespace StoreFreeTimeskipCounter {

int Count();
void Add(int count);
inline void Substract(int count) {
    Add(-count);
}
Signal<>& Changed();

} // namespace StoreFreeTimeskipCounter

/// The gift's entry in the store, hidden while there is none.
class StoreFreeTimeskipUI final : public Component {
public:
    Ref<SceneObject> _root;
    Ref<ui::Text> _name, _description, _count;
    Ref<ui::Image> _image;
    Ref<ui::Button> _get;
    /// Says why the gift was not handed out.
    Ref<NoRoomNotice> _noRoom;
    StoreUnitPtr _timeskip;
    static constexpr int kHourglassesInAGift = 2;
    /// Hourglasses in one gift.
    int _multiplicator = kHourglassesInAGift;

private:
    void OnEnable() override;
    void OnDisable() override { StoreFreeTimeskipCounter::Changed().Remove(this); }
    void Refresh();
    void Claim();
};

} // namespace Emberfold
