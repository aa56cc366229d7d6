/*
 * Fills the board from stored or given data, then writes it back as it changes. Init places the
 * pieces, has the executor work through the time since the last save, saves, and subscribes to
 * changes last. From then on a change only sets _saveWanted, and the next OnLateUpdate gathers and
 * stores the board once. Dispose stores what is still wanted, and a pause saves and flushes at
 * once. Init and Dispose must alternate, which _inited checks.
 */
#include "minigame/model/save/level.h"

#include "minigame/model/board/board.h"
#include "minigame/model/board/content_factory.h"
#include "minigame/model/clock/executor.h"
#include "minigame/model/common/time_alt.h"

namespace Emberfold::SaveLoadData {

void Level::Init(const LevelData& data) {
    if (_inited) return Console::Error("Level already inited, dispose before init");

    // The executor stands still while the pieces are placed; Replay switches it on again.
    _executor->SetEnabled(false);
    const LevelData stored = _save.Value();
    const auto saved = SavedBoardOf(stored, data.Name);
    LevelData fresh = data;
    // Taken over even when SavedBoardOf refused the board for its version or name, so that the won
    // pieces are not lost with it.
    if (!saved) fresh.Waiting = stored.Waiting;
    Fill(saved ? *saved : fresh);
    Console::Info("Loaded");
    Filled();
    Replay(saved ? BigInteger(TimeAlt::Time()) - _lastSaveTime.Value() : 0);
    // The replay's gold is already stored, so its time must never be replayed again.
    Save();

    // Subscribed only after Fill and Replay, whose changes the Save above has already stored.
    _board->Changed.Add(this, &Level::RequestSave);
    CellObject::Changed().Add(this, &Level::RequestSave);
    _inited = true;
    Loaded();
}

void Level::Dispose() {
    if (!_inited) return Console::Error("Level dont inited");
    if (_saveWanted) Save();
    // Unsubscribed before Clear, so that emptying the board cannot ask for a save of an empty one.
    _board->Changed.Remove(this);
    CellObject::Changed().Remove(this);
    _board->Clear();
    _inited = false;
}

void Level::Save() {
    // Declared outside the condition so that, when no change came from the player, it lives until
    // all three values are written.
    std::optional<OverridePrefs<>::ClockWork> clockOnly;
    if (!std::exchange(_playerChanged, false)) clockOnly.emplace();
    _saveWanted = false;
    _lastSaveVersion.SetValue(kSaveVersion);
    _save.SetValue(GetCurrentData());
    _lastSaveTime.SetValue(TimeAlt::Time());
    Console::Info("Saved, Save name:" + _levelName);
}

LevelData Level::GetCurrentData() const {
    return {_levelName, _board->Resolution(), CellObject::GetAllData(), _biome, _waiting};
}

void Level::SetWaiting(std::vector<WaitingPiece> waiting) {
    if (waiting == _waiting) return;
    _waiting = std::move(waiting);
    RequestSave();
    WaitingChanged();
}

void Level::OnLateUpdate() {
    if (_saveWanted) Save();
}

void Level::OnApplicationPause(bool paused) {
    if (!paused || !_inited) return;
    Save();
    OverridePrefs<>::Flush();
}

std::optional<LevelData> Level::SavedBoardOf(const LevelData& saved, const std::string& name) {
    if (const int version = _lastSaveVersion.Value(); version != kSaveVersion) {
        NonCompatibleLevelFounded();
        Console::Warn(
            Format("Non Compatible Level Founded, load default. Data version: {0}, Save name: {1}, Actual version: {2}",
                   version, saved.Name, kSaveVersion));
        return std::nullopt;
    }
    // There is one slot for all boards: the Save that ends Init overwrites a board of another
    // name.
    if (saved.Name != name) return std::nullopt;
    if (Board::IsValidResolution(saved.BoardResolution)) return saved;
    Console::Error("The saved board has the impossible size " + saved.BoardResolution.ToString());
    return std::nullopt;
}

void Level::Fill(const LevelData& data) {
    _levelName = data.Name;
    _biome = data.BiomeType;
    _waiting = data.Waiting;
    BiomeChanged(_biome);
    _board->Init(data.BoardResolution);

    Console::Info(Format("Applying {0} objects", data.Cells.size()));
    _refused.clear();
    for (size_t index = 0; index < data.Cells.size(); ++index) {
        const CellData& cell = data.Cells[index];
        const PieceTemplate& piece = ContentFactory::Instance().Get(cell.ContentType);
        if (!_board->SpawnObject(cell.BoardOrigin, cell.Angle, piece,
                                 [&](CellObject& made) { made.SetSubData(cell.Sub); })) {
            Console::Error(Format("Cannot spawn {0} in {1} {2}", piece.Type, cell.BoardOrigin.ToString(), cell.Angle));
            // A refused cell does not stop the others: if only the third of five fails, _refused
            // holds 2.
            _refused.push_back(index);
        }
    }
}

void Level::Replay(const BigInteger& elapsed) {
    // 90500 milliseconds are logged as 90 seconds, but the executor gets the full 90500.
    Console::Info(Format("Time without activity {0} seconds, {1} milliSeconds", elapsed / 1000, elapsed));
    _executor->SetEnabled(true);
    TimeSkipping();
    Console::Info("Timeskip");
    Executor::Execute(elapsed);
    TimeSkipped(elapsed);
}

} // namespace Emberfold::SaveLoadData
