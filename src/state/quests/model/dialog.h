#pragma once

#include <variant>

#include "state/quests/model/localized_text.h"

namespace Core::Quests {

/// One spoken line.
struct Speech {
    int BackgroundId = 0;
    int PersonId = 0;
    LocalizedText Replic;
    JSON_FIELDS(Speech, BackgroundId, PersonId, Replic)
};

struct Branch;

/// A choice between answers, each with lines of its own.
struct Fork {
    static constexpr int kDefaultBranches = 2;

    std::vector<Branch> _branches;
    JSON_FIELDS(Fork, _branches)

    static Fork Default();
    const std::vector<Branch>& Branches() const { return _branches; }
};

using ISpeech = std::variant<Speech, Fork>;

/// Lines and forks in order. It never changes once made.
class Speeches {
public:
    Speeches() = default;
    explicit Speeches(const std::vector<ISpeech>& elements);

    const std::vector<ISpeech>& Collection() const { return _cashed; }

    engine::Json ToJson() const;
    /// Stored elements carry no tag: one with exactly a line's keys is a line, and any other a fork.
    static Speeches FromJson(const engine::Json& json);

private:
    void Cash();

    std::vector<engine::Json> _data;
    std::vector<ISpeech> _cashed;
};

struct Branch {
    LocalizedText Answer;
    class Speeches Speeches;
    JSON_FIELDS(Branch, Answer, Speeches)

    static Branch New() { return {}; }
};

struct Dialog {
    int Id = 0;
    /// For the editor. A new dialogue has none, which is stored as null.
    std::optional<std::string> Name;
    LocalizedText LocalizedName;
    /// Who is shown as the quest's giver.
    int PreviewPersonId = 0;
    bool Ignore = false;
    class Speeches Speeches;
    JSON_FIELDS(Dialog, Id, Name, LocalizedName, PreviewPersonId, Ignore, Speeches)

    /// Stands in for an id that no dialogue has, and is never played.
    static const Dialog& Default();
    bool NeedToShow() const { return !Ignore; }
};

} // namespace Core::Quests
