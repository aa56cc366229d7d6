/*
 * Defines the grid interface and two read-only views over nested vectors. Implementations supply
 * Get and the upper bounds; existence checks, optional reads and lengths all follow from those.
 * The bounds are inclusive, so an empty axis is expressed as a maximum of -1.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace AdvMatrix {

/// Indexed [x][y].
template <class T>
using Array2D = std::vector<std::vector<T>>;

/// A grid with inclusive bounds. Reading a cell that is not backed throws std::out_of_range.
template <class T>
class IReadonly2DMatrix {
public:
    virtual ~IReadonly2DMatrix() = default;

    virtual T Get(int x, int y) const = 0;
    virtual int XMin() const { return 0; }
    virtual int XMax() const = 0;
    virtual int YMin() const { return 0; }
    virtual int YMax() const = 0;

    T operator()(int x, int y) const { return Get(x, y); }
    // Checks the bounds only, so TryGet relies on every cell within them being backed.
    bool Exists(int x, int y) const { return XMin() <= x && x <= XMax() && YMin() <= y && y <= YMax(); }
    std::optional<T> TryGet(int x, int y) const { return Exists(x, y) ? std::optional<T>(Get(x, y)) : std::nullopt; }
    // Bounds of 0 and 11 make 12 cells, and 0 and -1 make none.
    int XLength() const { return XMax() - XMin() + 1; }
    int YLength() const { return YMax() - YMin() + 1; }
};

template <class T>
class I2DMatrix : public IReadonly2DMatrix<T> {
public:
    virtual void Set(T value, int x, int y) = 0;
};

/// Shows nested arrays as a grid.
template <class T>
class ArrayDecorator : public IReadonly2DMatrix<T> {
public:
    explicit ArrayDecorator(Array2D<T> array) : _array(std::move(array)) {}

    T Get(int x, int y) const override { return _array.at(x).at(y); }
    int XMax() const override { return static_cast<int>(_array.size()) - 1; }
    // Only the first column is measured, so all columns need the same length.
    int YMax() const override { return _array.empty() ? -1 : static_cast<int>(_array.front().size()) - 1; }

private:
    Array2D<T> _array;
};

namespace ArrayDecoratorExtentions {

template <class T>
ArrayDecorator<T> AsMatrix(Array2D<T> array) {
    return ArrayDecorator<T>(std::move(array));
}

} // namespace ArrayDecoratorExtentions

/// A small grid, typed in as it looks: the last row is y = 0.
template <class T>
class InspectorMatrix : public IReadonly2DMatrix<T> {
public:
    using RowData = std::vector<T>;

    // Starts as one empty row, which gives a resolution of 0 by 1 and no existing cell.
    std::vector<RowData> Rows = std::vector<RowData>(1);

    InspectorMatrix() = default;
    InspectorMatrix(std::initializer_list<RowData> rows) : Rows(rows) {}

    engine::Vec2i Resolution() const { return engine::Vec2i(Rows.empty() ? 0 : Rows.front().size(), Rows.size()); }
    // Flips the rows: with three of them, y = 0 reads Rows[2]. A y of 3 wraps around to a huge
    // index, and at() throws.
    T Get(int x, int y) const override { return Rows.at(Rows.size() - 1 - y).at(x); }
    int XMax() const override { return Resolution().x - 1; }
    int YMax() const override { return Resolution().y - 1; }
};

} // namespace AdvMatrix
