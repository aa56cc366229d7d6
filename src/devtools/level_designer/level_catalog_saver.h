#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/save/level_data.h"

namespace Emberfold {

/// Creates, loads and saves the levels of the catalog. It wipes the preferences, so its scene must use a scratch store.
/// No file is written over: a level file changed outside is left as it is until it is loaded, and what the board
/// cannot show stays in its file as it stands. Whatever is not in a file is named on screen.
class LevelCatalogSaver final : public Component {
public:
    Ref<ui::Button> _nextBiome, _previousBiome;
    Ref<ui::Text> _currentBiome, _info;
    /// The level's name.
    Ref<ui::InputField> _inputField;
    Ref<ui::Button> _save, _load, _resaveAll;
    Ref<ui::InputField> _yResolution;
    Ref<ui::Button> _create;
    /// Shown while some work is in no file, or some file holds what the board does not show.
    Ref<ui::Image> _notices;
    Ref<ui::Text> _noticeText;

    /// The file that the board was read from.
    const std::string& OpenFile() const { return _openFile; }

private:
    /// A cell of the open level's file, as it stands there, that the board does not show.
    struct Kept {
        size_t position;
        Json cell;
        std::string why;
    };

    void OnStart() override;
    void OnUpdate() override;

    /// The biome chosen on the page, or else the open level's own, which the page may have no name for.
    BiomeType Biome() const;
    void StepBiome(int delta);
    void Save();
    void Load(const std::string& name);
    void Create();
    void ResaveAll();
    /// The board with the biome chosen on the page.
    LevelData Board() const;
    /// Shows a file of the catalog as it is now; false, with the reason on screen, when it cannot be read.
    bool Open(const std::string& file);
    /// Shows the level just added under a name of its own.
    void OpenNew(const std::string& name);
    /// True, with the reason on screen, when the board has changes that the open level's file lacks, which `what`
    /// would replace; with `biomeToo`, a biome chosen counts as such a change.
    bool Refused(const std::string& what, bool biomeToo);
    /// Before the board is wiped away with the store: writes its changes, not the biome chosen, to the open level's
    /// file. False when they are in no file.
    bool KeepChanges();
    /// The board itself differs from what the open level's file holds.
    bool Changed() const;
    /// The board, or the biome chosen, differs from what the open level's file holds.
    bool Unsaved() const;
    /// Into a file of the catalog, or a new one. False, after an error in the log and on screen, when the file could
    /// not be written or was left as it is.
    bool Store(const std::optional<std::string>& file, const LevelData& level, const std::vector<Kept>& kept);
    std::string Notices() const;

    /// Empty while the open level's biome is one that the page has no name for and none has been chosen.
    std::optional<int> _biomeIndex = 0;
    std::string _openFile;
    /// The board as the open level's file holds it.
    Json _shown;
    std::vector<Kept> _kept;
    /// Why the last Load or Create did nothing, while the board's changes that stopped it last.
    std::string _refusal;
    bool _refusedForBiome = false;
    /// The biome chosen that the last "Re-save all" did not write, until a level is opened.
    std::string _biomeLeft;
    /// Why a file, or a level without one, was not read or written, until it is.
    std::map<std::string, std::string> _problems;
};

} // namespace Emberfold
