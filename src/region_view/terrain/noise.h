#pragma once

#include <array>

#include "engine/prelude.h"
#include "foundation/containers/matrix.h"

/// A whole number for every cell, the same for every player and every visit.
class INoise {
public:
    virtual ~INoise() = default;
    virtual int GetValue(Vec2i cell) const = 0;
};

/// The noises that a scene can be given.
class Noise : public INoise {};
using NoisePtr = std::shared_ptr<const INoise>;

/// Perlin noise, bent by a curve and spread over a range.
class GradientNoise : public Noise {
public:
    int _min = 0;
    int _max = 1;
    Vec2 _scale{1};
    Vec2 _offset;
    Curve _distortion = Curve::Linear();

    int GetValue(Vec2i cell) const override;
};

/// Gradient noise on a coarse grid, blended between its corners.
class SquareNoise : public GradientNoise {
public:
    int _squareScale = 3;

    int GetValue(Vec2i cell) const override;
};

/// Shifts one level of its base wherever a river runs.
class RiverAddNoise : public Noise {
public:
    NoisePtr _base;
    int _modLevel = 0;
    int _delta = -1;
    std::vector<NoisePtr> _rivers;
    int _minRiver = 0;
    int _maxRiver = 0;
    /// A river point counts only next to another, in one of these directions.
    std::vector<Vec2i> _neighboursDirections;

    int GetValue(Vec2i cell) const override;

private:
    bool IsRiverPoint(Vec2i cell) const;
};

/// A hand-drawn grid that repeats.
class MatrixNoise : public Noise {
public:
    AdvMatrix::InspectorMatrix<int> _matrix;

    int GetValue(Vec2i cell) const override;
};

struct GroupResult {
    int Height = 0;
    int Warm = 0;
    int Random = 0;

    bool EqualsTerrain(const GroupResult& other) const { return Height == other.Height && Warm == other.Warm; }
};

namespace TerrainConstants {
constexpr int RotationsCount = 4;
}

/// Of the cells up, right, down and left.
using Neighbours = std::array<GroupResult, TerrainConstants::RotationsCount>;

struct NoiseGroup {
    NoisePtr Height;
    NoisePtr Warm;
    NoisePtr Random;

    GroupResult GetValue(Vec2i cell) const;
    void FillNeighbours(Vec2i cell, Neighbours& neighbours) const;
};
