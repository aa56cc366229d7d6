#pragma once

#include "state/quests/model/dialog.h"

namespace Core::Quests {

/// Every dialogue of the game: `Global<DialogsData>().Get(id)`.
class DialogsData {
public:
    static constexpr std::string_view kAsset = "quests/dialogues.json";

    /// The dialogues that the game ships with.
    DialogsData();
    explicit DialogsData(std::string data) : _data(std::move(data)) {}

    /// What these two return lasts until the next Set.
    const std::vector<Dialog>& Get() const;
    /// The default dialogue when none has this id.
    const Dialog& Get(int dialogId) const;
    void Set(const std::vector<Dialog>& dialogs);
    const std::string& GetRaw() const { return _data; }

private:
    void Deserialize() const;

    std::string _data;
    mutable std::optional<std::vector<Dialog>> _cashed;
};

} // namespace Core::Quests

using Core::Quests::DialogsData;
