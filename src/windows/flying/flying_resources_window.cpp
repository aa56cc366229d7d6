/*
 * The window keeps a pool of icons, picks one whose flight routine has ended or instantiates
 * another, and each icon then flies on its own. The pool grows to the largest number in the air at
 * once.
 */
#include "windows/flying/flying_resources_window.h"

#include "state/client_catalogs/resource_icons.h"
#include "windows/flying/sparks.h"

void FlyingResource::Init(int resourceId, Vec3 start, Vec3 end) {
    _image->SetSprite(Global<ResourceIcons>()[resourceId]);
    Random& random = Random::Shared();
    // For points 400 pixels apart and an offset of 0.5, the middle strays by 400 / 2 * 0.5 = 100
    // pixels.
    const Vec3 aside = random.OnUnitSphere() * (glm::distance(start, end) / 2 * _midPointRelativeOffset);
    _process.Start(Fly(start, (start + end) / 2.f + aside, end, random.Range(_minDuration, _maxDuration)), *this);
}

Routine FlyingResource::Fly(Vec3 start, Vec3 middle, Vec3 end, float seconds) {
    _activeRoot->SetActive(true);
    co_await TweenByFrameTime(seconds, [=, this](float t) {
        // The nested Lerps form a quadratic Bezier curve, which only bends towards the middle
        // point. Depth is dropped because the random offset has some.
        Node().SetPosition(Vec3(Vec2(Lerp(Lerp(start, middle, t), Lerp(middle, end, t), t)), 0));
    });
    _finish->EmitBurst();
    _activeRoot->SetActive(false);
}

Ref<FlyingResource> FlyingResourcesWindow::GetFreeResource() {
    const auto free = std::ranges::find_if(_pool, [](const auto& icon) { return !icon->Busy(); });
    return free != _pool.end() ? *free : _pool.emplace_back(_template.Instantiate(*_root));
}
