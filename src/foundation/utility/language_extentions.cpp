/*
 * Looks a language up in a fixed table and returns the region code beside it. The mapping goes one
 * way only, because several languages share a code: Basque, English and the Unknown language all
 * give "US", Catalan and Spanish give "ES", and the three Chinese entries give "CN". A code
 * therefore cannot be turned back into a language.
 */
#include "foundation/utility/language_extentions.h"

namespace {

using enum SystemLanguage;

// Several are not the country's standard code. Reports are keyed by them, so they stay.
constexpr std::pair<SystemLanguage, std::string_view> kCountryCodes[] = {{Afrikaans, "ZA"},
                                                                         {Arabic, "SA"},
                                                                         {Basque, "US"},
                                                                         {Belarusian, "BY"},
                                                                         {Bulgarian, "BJ"},
                                                                         {Catalan, "ES"},
                                                                         {Chinese, "CN"},
                                                                         {Czech, "HK"},
                                                                         {Danish, "DK"},
                                                                         {Dutch, "BE"},
                                                                         {English, "US"},
                                                                         {Estonian, "EE"},
                                                                         {Faroese, "FU"},
                                                                         {Finnish, "FI"},
                                                                         {French, "FR"},
                                                                         {German, "DE"},
                                                                         {Greek, "JR"},
                                                                         {Hebrew, "IL"},
                                                                         {Hungarian, "HU"},
                                                                         {Icelandic, "IS"},
                                                                         {Indonesian, "ID"},
                                                                         {Italian, "IT"},
                                                                         {Japanese, "JP"},
                                                                         {Korean, "KR"},
                                                                         {Latvian, "LV"},
                                                                         {Lithuanian, "LT"},
                                                                         {Norwegian, "NO"},
                                                                         {Polish, "PL"},
                                                                         {Portuguese, "PT"},
                                                                         {Romanian, "RO"},
                                                                         {Russian, "RU"},
                                                                         {SerboCroatian, "SP"},
                                                                         {Slovak, "SK"},
                                                                         {Slovenian, "SI"},
                                                                         {Spanish, "ES"},
                                                                         {Swedish, "SE"},
                                                                         {Thai, "TH"},
                                                                         {Turkish, "TR"},
                                                                         {Ukrainian, "UA"},
                                                                         {Vietnamese, "VN"},
                                                                         {ChineseSimplified, "CN"},
                                                                         {ChineseTraditional, "CN"},
                                                                         {Unknown, "US"}};

} // namespace

// The enumerator Unknown and the text "Unknown" are different cases. The enumerator is listed in
// the table and gives "US", while the text is returned only for a value that the table does not
// list, such as a number cast to the enumeration.
std::string LanguageExtentions::ToCountryCode(SystemLanguage language) {
    // The search goes from the top and stops at the first match, so the order of the rows does not
    // matter as long as each language is listed once. A second row for the same language would
    // have no effect.
    for (const auto& [listed, code] : kCountryCodes) {
        if (listed == language) return std::string(code);
    }
    // Nothing ties the table to the enumeration at compile time. A language added there without a
    // row here still builds, and is then reported under this text.
    return "Unknown";
}
