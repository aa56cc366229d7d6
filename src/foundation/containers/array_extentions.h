#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"

namespace ArrayExtentions {

/// Copies a list of the same length over the array.
template <class Array, class List>
void Fill(Array& array, const List& source) {
    if (std::size(array) != std::size(source)) throw engine::InvalidOperationError("Different array sizes");
    std::copy(std::begin(source), std::end(source), std::begin(array));
}

/// Cut short, or padded with default values.
template <class T>
std::vector<T> Rescale(std::vector<T> array, size_t length) {
    array.resize(length);
    return array;
}

} // namespace ArrayExtentions
