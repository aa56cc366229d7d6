/*
 * Turns dialogue content into editable rows and reads the rows back into content. Init runs down
 * the tree: a list spawns one row for each element, a fork row fills its branches, and a branch
 * fills a list of its own. Format runs down the same tree and builds new values from the widgets,
 * so the edited dialogue lives in the rows alone between the two calls. The catalogs and fabrics
 * given to Construct are dereferenced later, so it has to run before Init.
 */
#include "devtools/quest_editor/dialogues/speech_rows.h"

namespace Core::Quests::Tools {

DropdownItems AsDropdownList(const PersonCatalog& persons) {
    DropdownItems items;
    for (const auto& person : persons.Collection())
        items.emplace_back(person.Id(), person.Name(), true, person.PreviewGfx());
    return items;
}

LocalizedTextDisplay& LocalizedTextDisplay::Init(std::string key, std::string fallbackText) {
    _key->SetText(std::move(key));
    _fallbackText->SetText(std::move(fallbackText));
    return *this;
}

void SpeechDisplay::Construct(std::shared_ptr<BackgroundCatalog> backgrounds, std::shared_ptr<PersonCatalog> persons) {
    _backgrounds = std::move(backgrounds);
    _persons = std::move(persons);
}

SpeechDisplay& SpeechDisplay::Init(const Speech& speech, Destroy destroy) {
    // The callback is copied into the listener, because the parameter is gone by the time the
    // button is pressed.
    _destroySelf->SetListener(this, [this, destroy] { destroy(*this); });
    DropdownItems backgrounds;
    for (const auto& background : _backgrounds->Collection()) {
        // The label is the image's file name without folder and extension: "city/park.png" gives
        // "park".
        const std::string name = std::filesystem::path(background.Image().Name()).stem().string();
        backgrounds.emplace_back(background.Id(), name, true, background.Image());
    }
    _background->Init(speech.BackgroundId, backgrounds);
    _person->Init(speech.PersonId, AsDropdownList(*_persons));
    _replic->Init(speech.Replic.Key, speech.Replic.FallbackText);
    return *this;
}

ISpeech SpeechDisplay::Format() const {
    return Speech{_background->ValueOrZero(), _person->ValueOrZero(), _replic->Format()};
}

void BranchDisplay::Init(const Branch& branch) {
    _answer->Init(branch.Answer.Key, branch.Answer.FallbackText);
    _speeches->Init(branch.Speeches);
}

Branch BranchDisplay::Format() const {
    return {_answer->Format(), _speeches->Format()};
}

ForkDislpay& ForkDislpay::Init(const Fork& fork, Destroy destroy) {
    // Checked before the loop, which uses one index for both lists: a fork of 2 branches on a row
    // of 3 would be read past its end.
    if (fork.Branches().size() != _branches.size()) {
        throw InvalidOperationError(engine::Format("Cannot display fork size of {0}", fork.Branches().size()));
    }
    for (size_t index = 0; index < _branches.size(); ++index) _branches[index]->Init(fork.Branches()[index]);
    _destroySelf->SetListener(this, [this, destroy] { destroy(*this); });
    return *this;
}

ISpeech ForkDislpay::Format() const {
    Fork fork;
    // Keeps the order in which Init filled the branches, so branch 0 goes back to place 0.
    for (const auto& branch : _branches) fork._branches.push_back(branch->Format());
    return fork;
}

void SpeechesDisplay::Construct(std::shared_ptr<SpeechDisplay::Fabric> fabric,
                                std::shared_ptr<ForkDislpay::Fabric> forkFabric, Ref<IDialogsSource> templatesSource) {
    _fabric = std::move(fabric);
    _forkFabric = std::move(forkFabric);
    _templatesSource = std::move(templatesSource);
}

void SpeechesDisplay::OnCreate() {
    _addSpeech->SetListener(this, [this] { Spawn(Speech()); });
    // A default fork needs as many branches as a fork row has, or Init refuses it.
    _addFork->SetListener(this, [this] { Spawn(Fork::Default()); });
}

void SpeechesDisplay::Init(const Speeches& speeches) {
    // Without this a second Init would append its rows to those of the dialogue shown before.
    _spawnedUnits.Clear();
    for (const ISpeech& element : speeches.Collection()) Spawn(element);
}

AbstractSpeechDisplay& SpeechesDisplay::Spawn(const ISpeech& element) {
    const auto show = [this](auto row, const auto& content) -> AbstractSpeechDisplay& {
        // Listed first, so that a row which refuses its content still goes with the next Init.
        _spawnedUnits.Add(row);
        // The removed row leaves the same collection that Format walks, so it is absent from the
        // next result.
        return row->Init(content, [this](AbstractSpeechDisplay& doomed) { _spawnedUnits.Destroy(doomed); });
    };
    if (const auto* speech = std::get_if<Speech>(&element))
        return show(_fabric->Instantiate(_templatesSource->SpeechTemplate(), _root), *speech);
    // What is not a Speech has to be a Fork: std::get throws std::bad_variant_access for a third
    // kind.
    return show(_forkFabric->Instantiate(_templatesSource->ForkTemplate(), _root), std::get<Fork>(element));
}

Speeches SpeechesDisplay::Format() const {
    std::vector<ISpeech> elements;
    for (const auto& row : _spawnedUnits.Collection()) elements.push_back(row->Format());
    return Speeches(elements);
}

} // namespace Core::Quests::Tools
