#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// Tab-separated text as rows of cells. A cell that does not parse reads as zero or false.
class TSVTable {
public:
    explicit TSVTable(std::string_view text);

    int Raws() const { return static_cast<int>(_raws.size()); }
    /// The length of the longest row; -1 without rows.
    int Coumns() const { return _coumnsCount; }

    /// A cell that does not exist is logged and reads as empty.
    std::string GetString(int row, int column) const;
    int GetInt(int row, int column) const;
    /// Takes a decimal comma too.
    float GetFloat(int row, int column) const;
    bool GetBool(int row, int column) const;
    BigInteger GetBigInteger(int row, int column) const;

private:
    std::vector<std::vector<std::string>> _raws;
    int _coumnsCount = -1;
};

} // namespace Emberfold
