#pragma once

#include "foundation/prelude.h"

class IReadOnlyMaskChunk {
public:
    virtual ~IReadOnlyMaskChunk() = default;

    /// Whether the cell at this position inside the chunk is set.
    virtual bool operator[](Vec2i relative) const = 0;
    /// Raised once for each batch that set or cleared any cell.
    virtual const IEvent<>& Changed() const = 0;
};

using MaskChunkPtr = std::shared_ptr<const IReadOnlyMaskChunk>;

/// A yes or no for every cell of the region.
class IReadOnlyMask {
public:
    virtual ~IReadOnlyMask() = default;

    /// Null until something has touched the chunk; from then on always the same object.
    virtual MaskChunkPtr Get(Vec2i centredChunk) const = 0;
};

/// A counter for each cell of a chunk. A cell is set while its counter lies above the minimum.
class MaskChunk final : public IReadOnlyMaskChunk {
public:
    MaskChunk(int resolution, int minValue, int defaultValue);

    int Resolution() const { return _resolution; }
    bool operator[](Vec2i relative) const override {
        return Holds(relative) && _rawMask[IndexOf(relative)] > _minValue;
    }
    const IEvent<>& Changed() const override { return _changed; }

    /// A position outside the chunk is ignored.
    void Change(Vec2i relative, int delta);
    /// Announces the changes since the last call, if any cell crossed the minimum.
    void Update();

private:
    bool Holds(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _resolution && cell.y < _resolution; }
    size_t IndexOf(Vec2i cell) const { return static_cast<size_t>(cell.x * _resolution + cell.y); }

    int _resolution;
    int _minValue;
    std::vector<int> _rawMask;
    Event<> _changed;
    bool _dirty = false;
};
