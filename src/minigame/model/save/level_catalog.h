#pragma once

#include "minigame/model/common/singleton.h"
#include "minigame/model/save/level_data.h"

namespace Emberfold {

/// The castles in the order of play: the files of assets/emberfold/levels/, sorted by name.
class LevelCatalog : public SingletonAsset<LevelCatalog> {
public:
    class Unit {
    public:
        std::string Name;
        /// A LevelData as JSON, one piece to a line.
        std::string Data;
        std::string File;

        /// Empty when the text does not parse.
        std::optional<LevelData> Get() const;
        void Set(const LevelData& level);
    };

    static LevelCatalog Load();
    /// An empty board.
    static LevelData GetDefault() { return {"Dummy", {9, 18}}; }

    int LevelsCount() const { return static_cast<int>(_levels.size()); }
    bool Contains(std::string_view name) const { return Find(name).has_value(); }
    /// 0 for a name that is not listed.
    int GetIndex(std::string_view name) const { return Find(name).value_or(0); }
    std::string GetFirstName() const { return _levels.empty() ? "" : _levels.front().Name; }
    /// The first follows the last, and any name that is not listed.
    std::string GetNextName(std::string_view name) const;
    /// The starting board; the default one for a name that is not listed.
    LevelData Get(std::string_view name) const;

    /// For the level designer alone. Until then Set does nothing.
    void SetWritable(bool writable) { _writable = writable; }
    /// Replaces the level of this name, or appends it, and writes its file. Throws FileError when that fails.
    void Set(const LevelData& level);

private:
    std::optional<int> Find(std::string_view name) const;

    std::vector<Unit> _levels;
    bool _writable = false;
};

} // namespace Emberfold
