#pragma once

#include "devtools/quest_editor/dialogues/speech_rows.h"

namespace Core::Quests::Tools {

/// Edits one dialogue.
class DialogDisplay final : public Component {
public:
    Ref<SceneObject> _root;
    Ref<ui::Button> _hide, _save;
    Ref<ui::Text> _id;
    Ref<ui::InputField> _name;
    Ref<Dropdown> _previewPerson;
    Ref<ui::Toggle> _ignore;
    Ref<SpeechesDisplay> _speeches;

    /// A whole dialogue is on show.
    bool Expanded() const { return _root->IsActiveSelf(); }

    /// A dialogue that cannot be shown throws, and leaves none on show.
    void Show(const Dialog& dialog, std::function<void(const Dialog&)> onChanged);
    Dialog Format() const;
    /// Hands the dialogue on show, if there is one, to the callback.
    void Commit();
    /// Commits first.
    void Hide();
    void Discard() { _root->SetActive(false); }

private:
    void Construct(std::shared_ptr<PersonCatalog> persons) { _persons = std::move(persons); }
    INJECT(Construct);
    void OnCreate() override;

    std::shared_ptr<PersonCatalog> _persons;
    std::function<void(const Dialog&)> _onChanged;
    /// Supplies what the form has no input for.
    Dialog _shown;
};

} // namespace Core::Quests::Tools
