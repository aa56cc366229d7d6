/*
 * Declares the rows in which the lines, answers and forks of a dialogue are edited. Init fills a
 * row and Format reads it. A list keeps the rows it spawned and hands each a callback, through
 * which the row's own button asks for its removal.
 */
#pragma once

#include "devtools/quest_editor/widgets/dropdown.h"
#include "devtools/quest_editor/widgets/units.h"
#include "foundation/pools/fabric.h"
#include "foundation/prelude.h"
#include "state/client_catalogs/background_catalog.h"
#include "state/client_catalogs/person_catalog.h"
#include "state/quests/model/dialog.h"

namespace Core::Quests::Tools {

// The tree of rows that shows a dialogue: a list holds lines and forks, a fork holds branches, a branch holds a list.

class LocalizedTextDisplay final : public Component {
public:
    Ref<ui::InputField> _key, _fallbackText;

    LocalizedTextDisplay& Init(std::string key, std::string fallbackText);
    LocalizedText Format() const { return {_key->GetText(), _fallbackText->GetText()}; }
};

// Lets one list hold lines and forks side by side, in the order of the dialogue.
class AbstractSpeechDisplay : public Component {
public:
    using Destroy = std::function<void(AbstractSpeechDisplay&)>;

    virtual ISpeech Format() const = 0;
};

class SpeechDisplay final : public AbstractSpeechDisplay {
public:
    using Fabric = ::Fabric<SpeechDisplay>;

    Ref<ui::Button> _destroySelf;
    Ref<Dropdown> _background, _person;
    Ref<LocalizedTextDisplay> _replic;

    SpeechDisplay& Init(const Speech& speech, Destroy destroy);
    ISpeech Format() const override;

private:
    void Construct(std::shared_ptr<BackgroundCatalog> backgrounds, std::shared_ptr<PersonCatalog> persons);
    INJECT(Construct);

    // Init dereferences both catalogs to fill the dropdowns, so Construct comes first.
    std::shared_ptr<BackgroundCatalog> _backgrounds;
    std::shared_ptr<PersonCatalog> _persons;
};

// Declared ahead because the types form a ring: a list spawns forks, a fork holds branches, a
// branch holds a list.
class SpeechesDisplay;

class BranchDisplay final : public Component {
public:
    Ref<LocalizedTextDisplay> _answer;
    Ref<SpeechesDisplay> _speeches;

    void Init(const Branch& branch);
    Branch Format() const;
};

class ForkDislpay final : public AbstractSpeechDisplay {
public:
    using Fabric = ::Fabric<ForkDislpay>;

    // Filled when the row is built, not by Init; its size fixes how many branches a fork shown
    // here may have.
    std::vector<Ref<BranchDisplay>> _branches;
    Ref<ui::Button> _destroySelf;

    /// Throws unless the fork has as many branches as the row.
    ForkDislpay& Init(const Fork& fork, Destroy destroy);
    ISpeech Format() const override;
};

// Gives nested lists their row templates. Each list asks for one at the time it spawns a row,
// however deep it lies, without knowing the editor that implements this.
class IDialogsSource {
public:
    virtual ~IDialogsSource() = default;
    virtual DropdownItems Dialogs() const = 0;
    virtual const Template<ForkDislpay>& ForkTemplate() const = 0;
    virtual const Template<SpeechDisplay>& SpeechTemplate() const = 0;
};

class SpeechesDisplay final : public Component {
public:
    using Fabric = ::Fabric<SpeechesDisplay>;

    // Parent of the spawned rows only; the add buttons lie outside it, so they stay below the last
    // row.
    Ref<SceneObject> _root;
    Ref<ui::Button> _addSpeech, _addFork;

    void Init(const Speeches& speeches);
    Speeches Format() const;
    /// Appends a row for the element.
    AbstractSpeechDisplay& Spawn(const ISpeech& element);

private:
    void Construct(std::shared_ptr<SpeechDisplay::Fabric> fabric, std::shared_ptr<ForkDislpay::Fabric> forkFabric,
                   Ref<IDialogsSource> templatesSource);
    INJECT(Construct);
    void OnCreate() override;

    // The rows in the order of the dialogue, which Format passes on.
    Units<AbstractSpeechDisplay> _spawnedUnits;
    std::shared_ptr<SpeechDisplay::Fabric> _fabric;
    std::shared_ptr<ForkDislpay::Fabric> _forkFabric;
    Ref<IDialogsSource> _templatesSource;
};

DropdownItems AsDropdownList(const PersonCatalog& persons);

} // namespace Core::Quests::Tools
