/*
 * Plays the opening of a chest as one coroutine that waits for taps. The button only sets a
 * trigger; Process wakes on it and goes from the invitation through the cards to the summary,
 * turning the camera for each phase.
 */
#include "windows/lootbox/lootbox_window.h"

void LootboxWindow::CameraRotator::LookAt(Vec3 offset, Component& host) {
    const Vec3 start = _camera->Forward();
    // Both directions are fixed when the turn starts, so a target that moves during it is not
    // followed.
    const Vec3 finish = engine::Normalized(_target->Position() + offset - _camera->Position());
    _process.Start(TweenByFrameTime(_duration,
                                    [=, camera = _camera](float t) {
                                        if (camera) camera->SetRotation(engine::LookRotation(Lerp(start, finish, t)));
                                    }),
                   host);
}

void LootboxWindow::Init(LootboxRewards rewards, SceneObject& camera, Ref<Chest> chest, std::function<void()> onDone) {
    _rotator._camera = camera;
    _rotator._target = chest->Node();
    _next->SetListener(this, [this] { _trigger.Set(); });
    _process.Start(Process(std::move(rewards), std::move(chest), std::move(onDone)), *this);
}

Routine LootboxWindow::Process(LootboxRewards rewards, Ref<Chest> chest, std::function<void()> onDone) {
    _displays->HideAll();
    _collection->Hide();
    _info->Show();
    _rotator.LookAt(_infoOffset, *this);
    chest->Rize();
    co_await _trigger.Wait();

    _info->Hide();
    _rotator.LookAt(_displayOffset, *this);
    // Three prizes take five taps in all: one on the invitation, one for each card and one on the
    // summary before `onDone`.
    for (const auto& reward : rewards) {
        chest->Open();
        _displays->Show(reward);
        co_await _trigger.Wait();
    }

    _displays->HideAll();
    _collection->Display(rewards);
    _rotator.LookAt(_collectionOffset, *this);
    co_await _trigger.Wait();
    if (onDone) onDone();
}
