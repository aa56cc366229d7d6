/*
 * Keeps the lines of a dialogue in two parallel forms: the JSON elements as stored, and the parsed
 * lines and forks that callers read. Both ways of filling Speeches set the JSON first and then
 * call Cash to parse it, and ToJson writes the stored elements back as they are.
 */
#include "state/quests/model/dialog.h"

#include "engine/core/format.h"
#include "foundation/reflection/json_object_extensions.h"

namespace Core::Quests {
namespace {

Speech PlaceholderLine(int background, int person, std::string_view name) {
    return {background, person, {"", engine::Format("Default Speech {0} Default Speech {0} Default Speech {0}", name)}};
}

Branch PlaceholderBranch(const std::string& answer) {
    return {{"", answer}, Speeches({PlaceholderLine(-1, -1, answer)})};
}

} // namespace

Fork Fork::Default() {
    return {std::vector(kDefaultBranches, Branch::New())};
}

Speeches::Speeches(const std::vector<ISpeech>& elements) {
    for (const ISpeech& element : elements) {
        // Elements go through JSON even when made in code, so the parsed form is produced by the
        // same path as for loaded data.
        _data.push_back(std::visit([](const auto& value) { return engine::ToJson(value); }, element));
    }
    Cash();
}

engine::Json Speeches::ToJson() const {
    return engine::Json::MakeObject({{"_data", engine::Json::MakeArray(_data)}});
}

Speeches Speeches::FromJson(const engine::Json& json) {
    Speeches speeches;
    speeches._data = json["_data"].Items();
    speeches.Cash();
    return speeches;
}

// Appends without clearing, so it must run only once per object. Branches of a fork hold Speeches
// too, so nested choices are parsed by recursion.
void Speeches::Cash() {
    for (const engine::Json& element : _data) {
        if (JsonObjectExtensions::Is<Speech>(element))
            _cashed.emplace_back(engine::FromJson<Speech>(element));
        else
            _cashed.emplace_back(engine::FromJson<Fork>(element));
    }
}

const Dialog& Dialog::Default() {
    // Built on first use and kept until the program ends, so references to it can be handed out
    // freely.
    static const Dialog placeholder{
        .Id = -1,
        .Name = "Default dialog",
        .LocalizedName = {"", "Default dialog"},
        .PreviewPersonId = -1,
        .Ignore = true,
        .Speeches = Core::Quests::Speeches(
            {PlaceholderLine(1, -1, "1"), PlaceholderLine(2, -1, "2"), PlaceholderLine(2, 1, "3"),
             Fork{{PlaceholderBranch("Variant 1"), PlaceholderBranch("Variant 2")}}, PlaceholderLine(2, -1, "4")})};
    return placeholder;
}

} // namespace Core::Quests
