/*
 * Shows an endless row with only the cells in view: those that leave go back to the source and new
 * ones are borrowed. Drags, the wheel and ScrollToCell merely change position, target and speed,
 * all counted in cells. OnLateUpdate then moves the position and has the cells laid out. _cells
 * holds consecutive indexes, starting at _firstIndex.
 */
#include "engine/ui/loop_scroll.h"

#include "engine/core/clock.h"

namespace engine::ui {
namespace {

constexpr float kSettleSeconds = 0.4f, kCoastSeconds = 0.15f;

} // namespace

LoopScroll::LoopScroll() {
    InitialStyle().clips = InitialStyle().catchesTouches = true;
}

void LoopScroll::Refill(Ref<ILoopSource> source, int firstIndex) {
    // Old cells must go back to the source that lent them, so this precedes the change of _source.
    for (const auto& cell : std::exchange(_cells, {})) _source->ReturnObject(*cell);
    _source = std::move(source);
    _position = _target = static_cast<float>(firstIndex);
    ShowVisibleCells();
}

void LoopScroll::ScrollToCell(int index, float seconds) {
    _target = static_cast<float>(index);
    _smoothTime = seconds / 4;
}

void LoopScroll::OnDrag(const PointerEvent& event) {
    // Dragging left moves forward: at scale 1 and a pitch of 200, a delta of -50 pixels adds 0.25
    // cells.
    const float cells = -event.delta.x / std::max(Node().WorldScale().x * _pitch, 1.f);
    _position += cells;
    _velocity = Lerp(_velocity, cells / std::max(Time::UnscaledDelta(), 1e-3f), 0.5f);
}

void LoopScroll::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    // At position 3.2 and 4 cells a second, 3.2 + 0.6 = 3.8, so it settles on cell 4.
    ScrollToCell(RoundToInt(_position + _velocity * kCoastSeconds), kSettleSeconds);
}

void LoopScroll::OnWheel(float notches, Vec2) {
    ScrollToCell(RoundToInt(_target) + (notches < 0 ? 1 : -1), kSettleSeconds);
}

void LoopScroll::OnLateUpdate() {
    if (!_source) return;
    if (_dragging) {
        // A finger that stops before it lifts throws nothing.
        _velocity *= std::pow(1e-5f, Time::UnscaledDelta());
    } else if (std::abs(_target - _position) > 0.002f) {
        _position = SmoothDamp(_position, _target, _velocity, _smoothTime, Time::UnscaledDelta());
    } else {
        // IsMoving compares the two exactly, so the last small gap has to be closed.
        _position = _target;
        _velocity = 0;
    }
    ShowVisibleCells();
}

void LoopScroll::ShowVisibleCells() {
    // At position 2.5, with a width of 600 and a pitch of 200, this gives 2 and 6: cells 2 to 5
    // are shown.
    const int first = FloorToInt(_position), end = CeilToInt(_position + ActualSize().x / _pitch);
    const auto cellsEnd = [&] { return _firstIndex + static_cast<int>(_cells.size()); };

    for (; !_cells.empty() && _firstIndex < first; ++_firstIndex, _cells.pop_front())
        _source->ReturnObject(*_cells.front());
    for (; !_cells.empty() && cellsEnd() > end; _cells.pop_back()) _source->ReturnObject(*_cells.back());
    // After a long jump no cell is left, and without this every index in between would be
    // borrowed.
    if (_cells.empty()) _firstIndex = first;
    while (_firstIndex > first) _cells.push_front(Borrow(--_firstIndex));
    while (cellsEnd() < end) _cells.push_back(Borrow(cellsEnd()));

    float middle = static_cast<float>(_firstIndex) + 0.5f - _position;
    for (const auto& cell : _cells) cell->SetOffset({middle++ * _pitch, 0, 0});
}

Ref<SceneObject> LoopScroll::Borrow(int index) {
    SceneObject& cell = _source->GetObject(index);
    cell.SetParent(&Node(), false);
    BoxOf(cell).Anchors(anchor::kLeft, anchor::kLeft).Pivot(anchor::kCenter);
    _source->ProvideData(cell, index);
    return cell;
}

} // namespace engine::ui
