#pragma once

#include <set>

#include "state/quests/model/quests_data.h"

namespace Core::Quests::Tools {

/// Now, in the form that the names of the files that the editor makes for versions take.
std::string FileMoment();

/// Keeps the editor's versions in two files, the history and the game's quest file, so that every version and every
/// content that the quest file held stays in one of them, as itself or inside a version made on top of it.
///
/// Before either file is written, it is held against what the editor last read or wrote there. A quest file changed
/// outside becomes the newest version; a history changed outside, or one that cannot be read, is left as it is for
/// the rest of the run. While the history file lacks what the quest file holds, the quest file takes only a version
/// made on top of that. A version that goes past the history's limit while no other version holds it is saved to a
/// file of its own, which the notice names for the rest of the run. Nothing here throws: what goes wrong is in the
/// notice.
class QuestFiles {
public:
    explicit QuestFiles(std::shared_ptr<QuestsData> data) : _data(std::move(data)) {}

    /// Reads the history into the data, and takes in the quest file unless the history names it; gives the index to
    /// show.
    int Open();
    /// An edit made on the version at `base`; gives the index to show.
    int Commit(std::vector<QuestTemplate> templates, int base);
    /// The version at `index` is on show, and the quest file follows it where it may; gives the index to show, which
    /// is the newest one when the quest file was changed outside.
    int Show(int index);

    /// Whether the last of these calls took in a quest file changed outside.
    bool TookIn() const { return !_takenIn.empty(); }
    /// The indices of the versions that no file holds, as themselves or inside one made on top of them.
    std::vector<int> Unkept() const;
    /// The numbers, from 1, of the versions whose kinds differ from the defaults.
    std::vector<int> OwnKinds() const;
    /// What is not kept, and why, with the version at `shown` on show; empty while everything is.
    std::string Notice(int shown) const;

    /// The folder of the assets where the versions past the limit go.
    static constexpr std::string_view kPastLimitFolder = "quests/past_limit";
    /// The files, as assets, to which versions past the limit were saved in this run.
    std::vector<std::string> SavedPastLimit() const;
    /// The contents of the versions past the limit that no file keeps: none of their own could take them yet, and the
    /// quest file holds none of them.
    std::vector<std::string> UnsavedPastLimit() const;

private:
    using Id = QuestsData::Id;

    /// `edited`: the version at `index` is an edit just made, which a change taken in from outside must not push out.
    int Sync(int index, bool edited = false);
    void CheckHistoryFile();
    /// The quest file's content in the stored form, none when it cannot be read.
    std::optional<std::string> ReadQuestFile();
    /// Takes in a change made outside; gives the index to show.
    int CheckQuestFile(int index, bool edited);
    void SaveHistory();
    void WriteQuestFile(int index);
    std::string Content(int index) const;
    /// Whether the version went from the history at its limit, so that it holds the quest file back no longer.
    bool PastLimit(Id version) const;
    /// Whether the history file holds the version, or one made on top of it.
    bool HistoryKeeps(Id version) const;
    /// Runs `store`, which stores a version, and keeps what that pushes past the limit.
    template <class Store>
    auto Storing(Store store);
    /// Keeps each of the versions that went past the limit while no other version holds it.
    void KeepPastLimit(std::vector<std::pair<Id, std::string>> oldest);
    /// Saves each version past the limit that has no file yet.
    void SavePastLimit();
    /// Whether the version went past the limit while no other version held it, and no file of its own has taken it.
    bool AwaitsItsFile(Id version) const;

    /// A version that went past the limit and no other version holds: its content, and the asset it was saved to, or
    /// why it could not be.
    struct PastLimitVersion {
        Id version;
        std::string json;
        std::optional<std::string> asset;
        std::string error;
    };

    std::shared_ptr<QuestsData> _data;

    /// The history file as last read or written, none when there was none.
    std::optional<std::string> _historyText;
    std::set<Id> _historyHolds;
    /// Why the history file is left as it is for this run.
    std::string _historyFault;
    std::string _historyError;

    /// The quest file as last read or written, and its content in the stored form.
    std::string _questText, _questContent;
    std::optional<Id> _questHolds;
    /// Why the quest file is left as it is until it changes.
    std::string _questFault;
    std::string _questError;
    /// What the last call took in from the quest file, as the notice says it; empty for nothing.
    std::string _takenIn;
    /// The history's own limit kept no version, and the editor keeps one.
    bool _limitRaised = false;
    std::vector<PastLimitVersion> _pastLimit;
};

} // namespace Core::Quests::Tools
