#pragma once

#include "minigame/model/common/singleton.h"
#include "minigame/model/save/level_data.h"
#include "minigame/model/save/override_prefs.h"

namespace Emberfold {
class Board;
class Executor;
} // namespace Emberfold

namespace Emberfold::SaveLoadData {

/// Fills the board, replays the time since it was saved, and from then on saves it whenever it changes.
class Level final : public Singleton<Level> {
public:
    Ref<Board> _board;
    Ref<Executor> _executor;

    // In the order that Init raises them.
    Signal<> NonCompatibleLevelFounded;
    Signal<BiomeType> BiomeChanged;
    /// The pieces stand, and no time has been replayed yet.
    Signal<> Filled;
    Signal<> TimeSkipping;
    /// With the milliseconds since the save, which are negative after the clock was set back.
    Signal<BigInteger> TimeSkipped;
    Signal<> Loaded;

    const std::string& LevelName() const { return _levelName; }
    BiomeType Biome() const { return _biome; }
    bool Inited() const { return _inited; }
    /// The positions, in the list of the board last filled, of the cells that the board could not place.
    const std::vector<size_t>& Refused() const { return _refused; }

    /// A saved board of the same name takes the place of the given one. What waits for a cell comes along to a new
    /// board.
    void Init(const LevelData& data);
    void Dispose();
    void Save();
    LevelData GetCurrentData() const;

    /// Won pieces that found no cell, first won first. They reach the save with the board, so that a piece is
    /// either on the board or here.
    const std::vector<WaitingPiece>& Waiting() const { return _waiting; }
    void SetWaiting(std::vector<WaitingPiece> waiting);
    Signal<> WaitingChanged;

private:
    static constexpr int kSaveVersion = 1;

    /// However many changes a frame brings, the board is gathered once, here.
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void RequestSave() {
        _saveWanted = true;
        _playerChanged = _playerChanged || !OverridePrefs<>::ClockWork::Running();
    }
    std::optional<LevelData> SavedBoardOf(const LevelData& saved, const std::string& name);
    void Fill(const LevelData& data);
    void Replay(const BigInteger& elapsed);

    OverridePrefs<LevelData> _save{"LevelInitilizer_save"};
    OverridePrefs<int64_t> _lastSaveTime{"LevelInitilizer_lastSaveTime"};
    OverridePrefs<int> _lastSaveVersion{"Level_lastSaveVersion"};
    std::string _levelName;
    BiomeType _biome{};
    std::vector<WaitingPiece> _waiting;
    bool _inited = false;
    bool _saveWanted = false;
    /// A change since the last save came from the player, not from the clock.
    bool _playerChanged = false;
    std::vector<size_t> _refused;
};

} // namespace Emberfold::SaveLoadData
