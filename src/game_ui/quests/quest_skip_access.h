/*
 * Derives one flag from the active quests: it is on while the quest with id _questId is among them
 * and its requirement is not yet ready. A quest being created, removed or updated triggers a
 * recheck, and State hands the flag out for others to follow.
 */
#pragma once

#include "foundation/prelude.h"
#include "state/quests/quests_manager.h"

/// Tells whether quests may be swapped for an ad, which is so only while one gate quest is under way.
class QuestSkipAccess : public Component {
public:
    int _questId = 102;

    const IUpdatable<bool>& State() const { return _state; }

private:
    void Construct(std::shared_ptr<QuestsManager> quests) {
        _quests = std::move(quests);
        _subs.TryDispose();
        const auto update = [this](const auto&...) { UpdateState(); };
        _subs.push_back(_quests->Active().UnitCreated().Subscribe(this, update));
        _subs.push_back(_quests->Active().UnitDestoying().Subscribe(this, update));
        _subs.push_back(_quests->Active().UnitUpdated().Subscribe(this, update));
        // Gives the state its first value without waiting for a quest event.
        UpdateState();
    }
    INJECT(Construct);

    void OnDestroy() override { _subs.TryDispose(); }

    void UpdateState() {
        const auto gate = _quests->Active().Find([this](const auto& quest) { return quest.questId == _questId; });
        const bool access = gate && !gate->Current().details.Req().Ready();
        // The first run stores even false, since there is no value yet. Later runs store only a
        // real change, so followers are not woken by unrelated quest updates.
        if (!_state.Exists() || _state.Current() != access) _state.Update(access);
    }

    std::shared_ptr<QuestsManager> _quests;
    Updatable<bool> _state;
    Subscriptions _subs;
};
