#include "minigame/ui/effects/impacts.h"

#include "minigame/model/board/board.h"
#include "minigame/model/common/extentions.h"

namespace Emberfold {

void ImpactReceiverAnimation::Receive(ImpactHit) {
    AnimationExtentions::SetClip(*_animation, _clip, _blend);
}

void ImpactReceiverEffect::Receive(ImpactHit hit) {
    Vec3 away = _source->Position() - hit.SourcePoint;
    if (_keepHorizontal) away.y = 0;
    ParticleEffect::Play(_effect, _source->Position(), engine::LookRotation(away));
}

void ImpactSource::Impact() {
    const Vec3 point = _point->Position();
    const auto piece = Board::Instance()->GetComponentInPoint<CellObject>(WorldToGrid(point));
    if (!piece) return;
    // By piece and not by cell: the one that stood there before may have been broken since.
    if (_struck.Get() != &piece->Node()) {
        _struck = piece->Node();
        _receivers = _struck->GetAllInChildren<ImpactReceiver>();
    }
    for (const auto& receiver : _receivers) receiver->Receive({point});
}

} // namespace Emberfold
