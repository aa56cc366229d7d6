/*
 * Sums the weights of one chunk's cells and signals only when some cell's set state has flipped.
 */
#include "region_view/masks/mask_chunk.h"

MaskChunk::MaskChunk(int resolution, int minValue, int defaultValue)
    : _resolution(resolution),
      _minValue(minValue),
      _rawMask(static_cast<size_t>(resolution * resolution), defaultValue) {}

void MaskChunk::Change(Vec2i relative, int delta) {
    if (!Holds(relative)) return;
    const bool before = (*this)[relative];
    _rawMask[IndexOf(relative)] += delta;
    _dirty |= (*this)[relative] != before;
}

void MaskChunk::Update() {
    // Cleared before the signal, so a change that a listener makes is kept for the next update.
    if (std::exchange(_dirty, false)) _changed.Emit();
}
