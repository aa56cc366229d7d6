/*
 * Loads balance tables by name and answers typed lookups from memory. The first lookup of a type
 * converts the whole table into a row-by-row grid of that type, and later ones just index it.
 */
#include "minigame/model/tables/cashed_table.h"

#include "engine/core/assets.h"

namespace Emberfold {

TablePtr CashedTable::Load(const std::string& name) {
    struct Loaded {
        std::map<std::string, TablePtr> tables;
    };
    // A reference into the map, so the assignment below stores the new table for later calls.
    TablePtr& table = Global<Loaded>().tables[name];
    if (!table)
        table = std::make_shared<CashedTable>(name, engine::Assets::ReadText("emberfold/tables/" + name + ".tsv"));
    return table;
}

template <class T>
T CashedTable::Lookup(std::vector<T>& grid, T (TSVTable::*read)(int, int) const, int row, int column) const {
    const int columns = _table.Coumns();
    // Also guards the clamp below, whose upper bound must not fall under its lower one: a table
    // without rows reports -1 columns.
    if (columns < 1) {
        Console::Error(Format("The table {0} is empty", _name));
        return {};
    }
    if (grid.empty()) {
        for (int cell = 0; cell < Raws() * columns; ++cell)
            grid.push_back((_table.*read)(cell / columns, cell % columns));
    }
    // With 10 rows of 3 columns, row 12 and column 1 read index 9 * 3 + 1 = 28, so levels past the
    // end get the last row.
    return grid[std::clamp(row, 0, Raws() - 1) * columns + std::clamp(column, 0, columns - 1)];
}

std::string CashedTable::GetString(int row, int column) const {
    return Lookup(_strings, &TSVTable::GetString, row, column);
}

int CashedTable::GetInt(int row, int column) const {
    return Lookup(_ints, &TSVTable::GetInt, row, column);
}

float CashedTable::GetFloat(int row, int column) const {
    return Lookup(_floats, &TSVTable::GetFloat, row, column);
}

bool CashedTable::GetBool(int row, int column) const {
    return Lookup(_bools, &TSVTable::GetBool, row, column);
}

BigInteger CashedTable::GetBigInteger(int row, int column) const {
    return Lookup(_bigInts, &TSVTable::GetBigInteger, row, column);
}

} // namespace Emberfold
