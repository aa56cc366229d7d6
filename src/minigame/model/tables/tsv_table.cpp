/*
 * Splits text into rows of string cells once, in the constructor, and converts cells on demand.
 * The typed getters all read through GetString, so a missing cell is logged there and then parsed
 * as empty text.
 */
#include "minigame/model/tables/tsv_table.h"

namespace Emberfold {
namespace {

// Drops one empty piece at most: a final line break adds no extra row, while an empty line in the
// middle stays and keeps the numbers of the rows after it.
std::vector<std::string> SplitDroppingEmptyEnd(std::string_view text, char separator) {
    auto pieces = engine::Split(text, separator);
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

} // namespace

TSVTable::TSVTable(std::string_view text) {
    for (const std::string& line : SplitDroppingEmptyEnd(text, '\n')) {
        _raws.push_back(SplitDroppingEmptyEnd(engine::Trim(line), '\t'));
        _coumnsCount = std::max(_coumnsCount, static_cast<int>(_raws.back().size()));
    }
}

std::string TSVTable::GetString(int row, int column) const {
    // The column is checked against this row's own length, since a row may be shorter than
    // Coumns().
    if (row >= 0 && row < Raws() && column >= 0 && column < std::ssize(_raws[row])) return _raws[row][column];
    Console::Error(Format("Wrong raw/column. Current {0} {1}, try {2} {3}", Raws(), _coumnsCount, row, column));
    return {};
}

int TSVTable::GetInt(int row, int column) const {
    return engine::ParseNumber<int>(engine::Trim(GetString(row, column))).value_or(0);
}

float TSVTable::GetFloat(int row, int column) const {
    return engine::ParseNumber<float>(engine::Trim(engine::Replace(GetString(row, column), ",", "."))).value_or(0);
}

bool TSVTable::GetBool(int row, int column) const {
    return engine::EqualIgnoringCase(engine::Trim(GetString(row, column)), "true");
}

BigInteger TSVTable::GetBigInteger(int row, int column) const {
    // Here a comma separates thousands, so "1,500" is 1500, whereas GetFloat reads the comma as a
    // decimal point.
    const std::string text = engine::Replace(engine::Trim(GetString(row, column)), ",", "");
    if (const auto plain = BigInteger::Parse(text)) return *plain;
    // Spreadsheets write large numbers as "1.5E+20".
    try {
        return Json::Parse(text).AsBigInteger();
    } catch (const engine::JsonError&) {
        return 0;
    }
}

} // namespace Emberfold
