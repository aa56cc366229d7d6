/*
 * Paints a map station to match the state its castle reports, and puts each map label at the
 * screen point of its goal in the late update.
 */
#include "minigame/ui/map/map_station.h"

#include "kit/panels.h"

namespace Emberfold {

void MapStationLook::Show(MapCastle::State state) {
    using enum MapCastle::State;
    constexpr Color kLockedTint{0.62f, 0.64f, 0.74f};
    _intact->_tint = state == Locked ? kLockedTint : engine::kWhite;
    _beacon->SetActive(state == InProgress);

    const kit::Tone tone = state == Completed    ? kit::Tone::Confirm
                           : state == InProgress ? kit::Tone::Premium
                                                 : kit::Tone::Paper;
    _tag->SetColor(kit::FaceColor(tone));
    _tagText->SetColor(kit::TextColor(tone));
    // A locked castle 4 reads "🔒 4"; in the other states the tag shows just "4".
    _tagText->SetText(state == Locked ? Format("🔒 {0}", _number) : ToText(_number));
}

void MapLabel::OnLateUpdate() {
    if (!_goal || !_camera) return;
    Node().SetPosition({Vec2(_camera->WorldToScreenPoint(_goal->Position())), 0});
}

} // namespace Emberfold
