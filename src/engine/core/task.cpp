#include "engine/core/task.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace detail {
namespace {

TaskFrame* newestFrame = nullptr;

} // namespace

TaskState::~TaskState() {
    if (_error && !_observed) Console::Unhandled(_error);
}

void TaskState::Finish() {
    _done = true;
    for (const auto& continuation : std::exchange(_continuations, {})) Guarded(continuation);
}

void TaskState::WhenDone(std::function<void()> continuation) {
    if (_done) return continuation();
    _continuations.push_back(std::move(continuation));
}

void TaskState::Check() {
    if (!_done) throw InvalidOperationError("The task has not finished");
    _observed = true;
    if (_error) std::rethrow_exception(_error);
}

TaskFrame::TaskFrame(const Object* owner)
    : _owner(owner),
      _pinnedOwner(owner ? owner->weak_from_this().lock() : nullptr),
      _older(std::exchange(newestFrame, this)) {
    if (_older) _older->_newer = this;
}

TaskFrame::~TaskFrame() {
    (_newer ? _newer->_older : newestFrame) = _older;
    if (_older) _older->_newer = _newer;
}

std::function<void()> TaskFrame::Continuation() {
    return [frame = Ref<TaskFrame>(this)] {
        if (frame) frame->Resume();
    };
}

void TaskFrame::Resume() {
    // A task begun in a constructor could not pin its owner then. If the owner has gone since, so must the task.
    if (_owner.Identity() && !_pinnedOwner) {
        if (!_owner) {
            _state->SetError(std::make_exception_ptr(OperationCanceled()));
            return Finish();
        }
        _pinnedOwner = _owner.Pin();
    }
    _handle.resume();
}

void TaskFrame::Finish() {
    const auto state = std::move(_state);
    const auto owner = std::move(_pinnedOwner);
    _handle.destroy();
    state->Finish();
}

void TaskFrame::AbandonAll() {
    while (newestFrame) {
        // The owner goes after the frame, whose locals may still refer to it.
        const auto owner = std::move(newestFrame->_pinnedOwner);
        newestFrame->_handle.destroy();
    }
}

} // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await WhenAny(task);
    for (const Task<>& task : tasks) task.Result();
}

} // namespace engine
