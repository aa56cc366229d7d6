/*
 * Looks up texts by key in a table read from the files that Assets lists under translations. The
 * chosen language is shared state that holds a column number, so a switch reads nothing again and
 * the next Find simply picks another cell.
 */
#include "engine/platform/localization.h"

#include <array>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "engine/core/global.h"

namespace engine::Localization {
namespace {

// The order matches the text columns after the key. English must stay first, because Choice starts
// there and Find falls back to texts[0].
constexpr std::array<std::string_view, 2> kLanguages = {"English", "Spanish"};

struct Choice {
    std::string language{kLanguages[0]};
    size_t column = 0;
    Signal<> changed;
};

struct Table {
    Table() {
        for (const std::string& file : Assets::List("translations")) Read(file);
    }

    void Read(const std::string& file) {
        int number = 0;
        for (const std::string& line : Split(Assets::ReadText(file), '\n')) {
            ++number;
            if (Trim(line).empty() || line.starts_with('#')) continue;
            const auto fail = [&](const char* why) {
                return FileError(Format("{0}, row {1}: {2}", file, number, why));
            };

            // The escape is resolved after the file was split into lines, so a break inside a text
            // cannot end its row.
            std::vector<std::string> cells = Split(Replace(line, "\\n", "\n"), '\t');
            if (!IsValidUtf8(line)) throw fail("the text is not valid UTF-8");
            if (cells.size() < 2 || cells.size() > kLanguages.size() + 1) throw fail("expected a key and its texts");
            // All files share one map, so a key repeated in another file fails as well.
            if (!rows.try_emplace(cells[0], cells.begin() + 1, cells.end()).second) throw fail("the key is taken");
        }
    }

    std::map<std::string, std::vector<std::string>, std::less<>> rows;
};

} // namespace

std::span<const std::string_view> Languages() {
    return kLanguages;
}

const std::string& Language() {
    return Global<Choice>().language;
}

// Language and column both change before the signal, so listeners that call Find get the new
// texts. Choosing the current language signals nothing.
void SetLanguage(std::string_view language) {
    auto& choice = Global<Choice>();
    const auto found = std::ranges::find(kLanguages, language);
    if (found == kLanguages.end() || language == choice.language) return;
    choice.language = language;
    choice.column = static_cast<size_t>(found - kLanguages.begin());
    choice.changed();
}

Signal<>& LanguageChanged() {
    return Global<Choice>().changed;
}

std::optional<std::string> Find(std::string_view key) {
    const auto& rows = Global<Table>().rows;
    const auto row = rows.find(key);
    if (row == rows.end()) return std::nullopt;
    const std::vector<std::string>& texts = row->second;
    const size_t column = Global<Choice>().column;
    // Read guarantees at least one text per row, so texts[0] exists. With Spanish, column 1, a row
    // that has only English fails 1 < 1 and yields the English text; an empty Spanish cell does
    // the same.
    return column < texts.size() && !texts[column].empty() ? texts[column] : texts[0];
}

std::string Translate(std::string_view key, std::string_view fallback) {
    return Find(key).value_or(std::string(fallback));
}

std::string Translate(std::string_view key) {
    return Translate(key, key);
}

} // namespace engine::Localization
