/*
 * Edits a list of quest ids as dropdowns, one row to an entry. Init replaces the rows, CreateUnit
 * appends one, and Format reads them back in order, so the rows are the only place where edits are
 * held.
 */
#pragma once

#include "devtools/quest_editor/widgets/dropdown.h"
#include "devtools/quest_editor/widgets/item_sources.h"
#include "devtools/quest_editor/widgets/units.h"
#include "foundation/prelude.h"

namespace Core::Quests::Tools {

/// The quests that must be finished first. A row without a choice is an empty entry.
class PreviousQuests final : public Component {
public:
    using Ids = std::vector<std::optional<int>>;

    Template<Dropdown> _template;
    Ref<SceneObject> _root;
    Ref<ui::Button> _add;

    void Init(const Ids& ids) {
        _spawnedUnits.Clear();
        // Called without an id, so the added row starts with no choice.
        _add->SetListener(this, [this] { CreateUnit(); });
        for (const auto& id : ids) CreateUnit(id);
    }

    void CreateUnit(std::optional<int> id = {}) {
        // The quests are asked for anew for each row, and the row's callback removes it from the
        // collection that Format reads.
        _spawnedUnits.Add(_template.Instantiate(*_root)->Init(id, _quests->Quests(),
                                                              [this](Dropdown& row) { _spawnedUnits.Destroy(row); }));
    }

    Ids Format() const {
        Ids ids;
        // Repeated choices are kept: rows with 3, nothing and 3 give {3, nullopt, 3}.
        for (const auto& row : _spawnedUnits.Collection()) ids.push_back(row->Value());
        return ids;
    }

private:
    void Construct(Ref<IEditorQuestsSource> quests) { _quests = std::move(quests); }
    INJECT(Construct);

    Units<Dropdown> _spawnedUnits;
    Ref<IEditorQuestsSource> _quests;
};

} // namespace Core::Quests::Tools
