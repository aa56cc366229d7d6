#pragma once

#include "engine/core/files.h"
#include "minigame/model/common/singleton.h"
#include "minigame/model/save/level_data.h"

namespace Emberfold {

/// A level file that no longer holds what was last read from it or written to it.
struct LevelFileChanged : engine::FileError {
    using FileError::FileError;
};

/// The castles in the order of play: the files of assets/emberfold/levels/, sorted by name.
class LevelCatalog : public SingletonAsset<LevelCatalog> {
public:
    class Unit {
    public:
        std::string Name;
        /// A LevelData as JSON, one piece to a line: the text last read from the file or written to it.
        std::string Data;
        std::string File;

        /// Empty when the text does not parse.
        std::optional<LevelData> Get() const;
        /// `kept` are cells as they stand in JSON, which follow the level's own.
        void Set(const LevelData& level, std::span<const Json> kept = {});
    };

    static LevelCatalog Load();
    /// An empty board.
    static LevelData GetDefault() { return {"Dummy", {9, 18}}; }

    int LevelsCount() const { return static_cast<int>(_levels.size()); }
    bool Contains(std::string_view name) const { return IndexOf(name).has_value(); }
    /// 0 for a name that is not listed.
    int GetIndex(std::string_view name) const { return IndexOf(name).value_or(0); }
    std::string GetFirstName() const { return _levels.empty() ? "" : _levels.front().Name; }
    /// The first follows the last, and any name that is not listed.
    std::string GetNextName(std::string_view name) const;
    /// The starting board; the default one for a name that is not listed.
    LevelData Get(std::string_view name) const;

    /// For the level designer alone. Until then Set does nothing.
    void SetWritable(bool writable) { _writable = writable; }
    /// Replaces the level of this name, or appends it in a file of its own, and writes its file. Throws FileError
    /// when that fails, and LevelFileChanged when the file does not hold what was last read from it or written to
    /// it: a file changed outside, or one that a new level would take, is left as it is.
    void Set(const LevelData& level, std::span<const Json> kept = {});
    /// The same into a file of the catalog, whatever name the level bears.
    void SetIn(std::string_view file, const LevelData& level, std::span<const Json> kept = {});
    /// Takes in a file of the catalog as it is now, whatever changed it, its level's name too. Throws FileError
    /// when it cannot be read, or when `check` refuses its text by throwing: the text then counts as not read, and
    /// what was last read from the file stands, but for the name that it bears now.
    void Reload(std::string_view file, const std::function<void(const std::string& text)>& check = {});
    /// The first level of this name.
    const Unit* Find(std::string_view name) const;
    const Unit* FindFile(std::string_view file) const;
    /// In the order of play.
    std::vector<std::string> Files() const;
    /// The files whose levels bear the name, as last read.
    std::vector<std::string> FilesNamed(std::string_view name) const;

private:
    std::optional<int> IndexOf(std::string_view name) const;
    std::optional<int> IndexOfFile(std::string_view file) const;
    /// Writes the level into the file of the unit at `index`, or into a new one.
    void Write(std::optional<int> index, const LevelData& level, std::span<const Json> kept);
    /// Numbered after every file of the folder, so that it is played last, and never one that exists.
    std::string FreeFile(std::string_view name) const;

    std::vector<Unit> _levels;
    bool _writable = false;
};

} // namespace Emberfold
