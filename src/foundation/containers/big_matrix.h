#pragma once

#include <stdexcept>

#include "engine/core/format.h"
#include "foundation/containers/matrix.h"

namespace AdvMatrix {

constexpr int kDefaultClusterSize = 12;

/// A grid over coordinates from zero up, which grows in square clusters as cells are written.
template <class T>
class BigMatrix : public I2DMatrix<T> {
public:
    explicit BigMatrix(int clusterSize = kDefaultClusterSize, T defaultValue = {})
        : _clusterSize(clusterSize), _defaultValue(std::move(defaultValue)) {
        if (clusterSize < 1) throw std::out_of_range("A cluster needs at least one cell");
    }

    T Get(int x, int y) const override { return _clusters.at(x / _clusterSize).at(y / _clusterSize)[CellIndex(x, y)]; }

    void Set(T value, int x, int y) override {
        const int cell = CellIndex(x, y);
        AddSize(x / _clusterSize + 1, y / _clusterSize + 1);
        _clusters[x / _clusterSize][y / _clusterSize][cell] = std::move(value);
    }

    void SetFrom(const Array2D<T>& array) {
        for (int x = 0; x < std::ssize(array); ++x) {
            for (int y = 0; y < std::ssize(array[x]); ++y) Set(array[x][y], x, y);
        }
    }

    /// Grows to at least this many clusters each way.
    void AddSize(int clusterXLength, int clusterYLength) {
        if (ClustersXCount() >= clusterXLength && _clustersYCount >= clusterYLength) return;
        _clustersYCount = std::max(_clustersYCount, clusterYLength);
        _clusters.resize(std::max(ClustersXCount(), clusterXLength));
        const Cluster blank(_clusterSize * _clusterSize, _defaultValue);
        for (auto& column : _clusters) column.resize(_clustersYCount, blank);
    }

    int ClustersXCount() const { return static_cast<int>(_clusters.size()); }
    int ClustersYCount() const { return _clustersYCount; }
    /// Both are 0 before there is any cluster.
    int XMax() const override { return std::max(ClustersXCount() * _clusterSize - 1, 0); }
    int YMax() const override { return std::max(_clustersYCount * _clusterSize - 1, 0); }

private:
    using Cluster = std::vector<T>;

    int CellIndex(int x, int y) const {
        if (x < 0 || y < 0) throw std::out_of_range("The grid has no negative coordinates");
        return x % _clusterSize * _clusterSize + y % _clusterSize;
    }

    int _clusterSize;
    T _defaultValue;
    Array2D<Cluster> _clusters;
    int _clustersYCount = 0;
};

/// A grid that grows in every direction: four quadrants, with negative coordinates mirrored.
template <class T>
class CompassBigMatrix : public I2DMatrix<T> {
public:
    explicit CompassBigMatrix(int clusterSize = kDefaultClusterSize, const T& defaultValue = {})
        : _quadrants(4, BigMatrix<T>(clusterSize, defaultValue)) {
        Set(defaultValue, 0, 0);
    }

    T Get(int x, int y) const override { return _quadrants[QuadrantOf(x, y)].Get(std::abs(x), std::abs(y)); }

    void Set(T value, int x, int y) final {
        const int index = QuadrantOf(x, y);
        BigMatrix<T>& written = _quadrants[index];
        written.Set(std::move(value), std::abs(x), std::abs(y));
        // Its neighbours grow along, so that the whole rectangle of the bounds stays backed.
        _quadrants[index ^ kMinusY].AddSize(written.ClustersXCount(), 1);
        _quadrants[index ^ kMinusX].AddSize(1, written.ClustersYCount());
    }

    int XMin() const override { return -_quadrants[kMinusX | kMinusY].XMax(); }
    int YMin() const override { return -_quadrants[kMinusX | kMinusY].YMax(); }
    int XMax() const override { return _quadrants[0].XMax(); }
    int YMax() const override { return _quadrants[0].YMax(); }

    /// All four bounds are 0, which a fresh grid with clusters of several cells is not.
    bool Empty() const { return XMin() == 0 && XMax() == 0 && YMin() == 0 && YMax() == 0; }
    std::string ToString() const {
        return engine::Format("X: ({0} : {1}), Y: ({2} : {3})", XMin(), XMax(), YMin(), YMax());
    }

private:
    static constexpr int kMinusX = 1;
    static constexpr int kMinusY = 2;

    static int QuadrantOf(int x, int y) { return (x < 0 ? kMinusX : 0) | (y < 0 ? kMinusY : 0); }

    std::vector<BigMatrix<T>> _quadrants;
};

} // namespace AdvMatrix
