#pragma once

#include "engine/prelude.h"

namespace Emberfold::EnumTSVGenerator {

// Writes the source text of an enumeration that designers keep in a table, and reads it back.

/// Names by value.
using Members = OrderedMap<int, std::string>;

std::string GetStart(std::string_view nameSpace, std::string_view name);
std::string GetFinish();
/// A name that comes again is logged and left out.
std::string Generate(const Members& members, std::string_view enumName);
/// Every member must end with a comma. Throws FormatError for a value that is no number or comes twice.
Members GetPreEnum(std::string_view source);

} // namespace Emberfold::EnumTSVGenerator
