#pragma once

#include "minigame/model/tables/tsv_table.h"

namespace Emberfold {

/// A balance table whose cells are converted once for each type. Every lookup is clamped into the table.
class CashedTable {
public:
    /// The table of assets/emberfold/tables/<name>.tsv, shared for the run.
    static std::shared_ptr<const CashedTable> Load(const std::string& name);

    CashedTable(std::string name, std::string_view text) : _name(std::move(name)), _table(text) {}

    const TSVTable& Table() const { return _table; }
    int Raws() const { return _table.Raws(); }

    std::string GetString(int row, int column) const;
    int GetInt(int row, int column) const;
    float GetFloat(int row, int column) const;
    bool GetBool(int row, int column) const;
    BigInteger GetBigInteger(int row, int column) const;

private:
    template <class T>
    T Lookup(std::vector<T>& grid, T (TSVTable::*read)(int, int) const, int row, int column) const;

    std::string _name;
    TSVTable _table;
    mutable std::vector<float> _floats;
    mutable std::vector<bool> _bools;
    mutable std::vector<int> _ints;
    mutable std::vector<BigInteger> _bigInts;
    mutable std::vector<std::string> _strings;
};
using TablePtr = std::shared_ptr<const CashedTable>;

} // namespace Emberfold
