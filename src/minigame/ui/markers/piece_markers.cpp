/*
 * Connects the markers over the board's pieces to the data they show. A spawner calls Init once
 * the marker follows its piece. Markers with a change event subscribe and then draw once
 * themselves, since the event reports only later changes. The egg countdown reads its spawner
 * every frame instead, and the two gate markers just pass taps on to the screens.
 */
#include "minigame/ui/markers/piece_markers.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/damage_process.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/eggs/auto_egg_spawner.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/save/level.h"
#include "minigame/model/screens.h"

namespace Emberfold {

using BigIntegerExtentions::FormatTime;

void AutoEggSpawnerUI::Init(AutoEggSpawner& spawner) {
    _autoEggSpawner = spawner;
    // Fills the panel at once instead of leaving the template's contents until the next update.
    OnUpdate();
}

void AutoEggSpawnerUI::OnUpdate() {
    if (!_autoEggSpawner) return;
    _spawnAvalableRoot->SetActive(_autoEggSpawner->AutoSpawnAvalable());
    _level->SetText(ToText(_autoEggSpawner->GetDragonLevel()));
    _progress->SetFillAmount(_autoEggSpawner->GetNormalizedProgress());
    _timeLeft->SetText(FormatTime(_autoEggSpawner->GetTimeLeft(), true));
}

// The nest only gives the marker its place; what waits comes from the level's save data.
void WaitingRewardsUI::Init(EggSpawner&) {
    if (const auto level = SaveLoadData::Level::Instance()) level->WaitingChanged.Add(this, &WaitingRewardsUI::Refresh);
    Refresh();
}

void WaitingRewardsUI::Refresh() {
    const auto level = SaveLoadData::Level::Instance();
    // Without a level the list counts as empty, which hides the marker's contents.
    const auto waiting = level ? level->Waiting() : std::vector<WaitingPiece>();
    _waitingRoot->SetActive(!waiting.empty());
    if (waiting.empty()) return;
    // The next to come shows.
    _icon->SetSprite(waiting.front().ContentType == ContentType::TimeSkip ? "⏳" : "🥚");
    _count->SetText(Format("×{0}", waiting.size()));
}

void DestructableUI::Init(Destructable& destructable) {
    _destructable = destructable;
    destructable.Changed.Add(this, &DestructableUI::Refresh);
    Refresh();
}

void DestructableUI::Refresh() {
    const bool damaged = _destructable->Health() < _destructable->MaxHealth();
    _level->SetText(ToText(_destructable->GetLevel()));
    _damagedRoot->SetActive(damaged);
    _fullHpRoot->SetActive(!damaged);
    _hp->SetFillAmount(_destructable->NormalizedHealth());

    // An empty time and kNever both hide the countdown. The text is written even then, with 0
    // standing in for an empty time.
    const auto timeLeft = DamageProcess::GetTimeLeft(*_destructable);
    _timeToKillRoot->SetActive(timeLeft && *timeLeft < IExecutable::kNever);
    _timeToKill->SetText(FormatTime(timeLeft.value_or(0), true));
}

void DragonUI::Init(Digger& dragon) {
    // One function serves both the event and the first drawing, so the dragon itself need not be
    // kept.
    const auto show = [this](int level) { _level->SetText(ToText(level)); };
    dragon.LevelChanged.Add(this, show);
    show(dragon.GetLevel());
}

void TimeskipMarker::Init(TimeskipDrop& timeskip) {
    _timeskip = timeskip;
    timeskip.LevelChanged.Add(this, &TimeskipMarker::Refresh);
    Refresh();
}

void TimeskipMarker::Refresh() {
    _time->SetText(FormatTime(_timeskip->Time(), true));
}

void OpenedGateUI::Init(GateOpened& gate) {
    _open->SetListener(&gate, [&gate] { Screens::Instance()->GateWindowForOpened(gate); });
}

void GigaGateOpenedUI::Init(GigaGateOpened& gate) {
    // Holds its own Ref to the gate, since the parameter is gone by the time of a tap. The token
    // is renewed after the window has been asked for, so a changed token means that the request
    // was made.
    _changeLevel->SetListener(this, [this, gate = Ref<GigaGateOpened>(gate)] {
        Screens::Instance()->GigaGateOpenedWindowForOpened(*gate);
        _tapCondition.Renew();
    });
}

} // namespace Emberfold
