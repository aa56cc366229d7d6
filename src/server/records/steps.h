#pragma once

#include <functional>
#include <vector>

namespace Core::Network::Data {

/// In a table that ascends by `step`, the last row that the value has reached; null below the first.
template <class Row, class Step>
const Row* LastReached(const std::vector<Row>& rows, Step step, int value) {
    const Row* reached = nullptr;
    for (const Row& row : rows) {
        if (std::invoke(step, row) > value) break;
        reached = &row;
    }
    return reached;
}

} // namespace Core::Network::Data
