/*
 * Turns a drag into the aiming of one spell caster. The caster found under the finger at the start
 * is held until the finger lifts, so the aim stays with it wherever the finger goes. Swipe also
 * scrolls the camera.
 */
#include "minigame/model/input/spel_aim_swiper.h"

#include "engine/platform/screen.h"
#include "minigame/model/input/mergable_swiper.h"
#include "minigame/model/spell/spell_caster.h"

namespace Emberfold {

bool SpelAimSwiper::CanStartSwipe(const Touch& touch) const {
    return static_cast<bool>(ComponentUnder<SpellCaster>(touch));
}

void SpelAimSwiper::Down(const Touch& touch) {
    _princessAttacker = ComponentUnder<SpellCaster>(touch);
    _princessAttacker->StartAim(MainCamera::GetWorldPosition(touch));
}

void SpelAimSwiper::Swipe(const Touch& touch) {
    const float height = touch.position.y / engine::Screen::Size().y;
    // Given an InverseLerp that clamps to 0..1, a zone of 0.1 and a height of 0.95 give 0.5 - 0,
    // half speed forward; 0.05 gives -0.5.
    const float scroll =
        engine::InverseLerp(1 - _cameraMotionZone, 1, height) - engine::InverseLerp(_cameraMotionZone, 0, height);
    SceneObject& rig = MainCamera::Instance()->Node();
    rig.SetPosition(rig.Position() + engine::kForward * scroll * Time::Delta() * _cameraMotionSpeed);

    // Converted after the rig has moved, so the aim matches the scrolled view.
    if (_princessAttacker) _princessAttacker->ProcessAim(MainCamera::GetWorldPosition(touch));
}

void SpelAimSwiper::Up() {
    if (const auto caster = std::exchange(_princessAttacker, nullptr)) caster->FinishAim();
}

} // namespace Emberfold
