/*
 * Turns a map of numbers and names into the source text of an enumeration and parses such text
 * back. The reader finds the body by its braces and relies on the comma that Generate puts after
 * each member.
 */
#include "devtools/level_designer/enum_tsv_generator.h"

#include "engine/core/text.h"

namespace Emberfold::EnumTSVGenerator {

std::string GetStart(std::string_view nameSpace, std::string_view name) {
    return Format("namespace {0}\n{{\n\tpublic enum {1}\n\t{{\n", nameSpace, name);
}

std::string GetFinish() {
    return "\n\t}\n}";
}

std::string Generate(const Members& members, std::string_view enumName) {
    std::string text = GetStart("Emberfold.EditableEnums", enumName);
    std::unordered_set<std::string> seen;
    for (const auto& [value, name] : members) {
        if (seen.insert(name).second) {
            text += Format("\t\t{0} = {1},\n", name, value);
        } else {
            Console::Error(Format("Auto generated enum {0} contains many {1}", enumName, name));
        }
    }
    return text + GetFinish();
}

Members GetPreEnum(std::string_view source) {
    // The last opening and the first closing brace enclose the innermost block, so the namespace
    // around it drops out. A missing opening brace gives npos, the largest size_t, and fails the
    // test below.
    const size_t open = source.rfind('{'), close = source.find('}');
    if (close == source.npos || open > close) throw engine::FormatError("The text holds no enumeration");
    std::string body(source.substr(open + 1, close - open - 1));
    std::erase_if(body, [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; });

    Members members;
    for (std::string_view rest = body;;) {
        const size_t equals = rest.find('='), comma = rest.find(',');
        // A rest with no equals sign, or no name before it, ends the list without an error.
        if (equals == rest.npos || equals == 0) return members;
        // In "A=1,B=2," the equals sign is at 1 and the comma at 3: the value is "1", and "B=2,"
        // is left for the next round.
        const auto value = comma != rest.npos && comma > equals
                               ? engine::ParseNumber<int>(rest.substr(equals + 1, comma - equals - 1))
                               : std::nullopt;
        if (!value || !members.try_emplace(*value, rest.substr(0, equals)).second)
            throw engine::FormatError(Format("The enumeration has a bad member at {0}", rest));
        rest.remove_prefix(comma + 1);
    }
}

} // namespace Emberfold::EnumTSVGenerator
