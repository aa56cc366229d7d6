/*
 * Checks the data behind quests and dialogues without a server: the JSON they are written in, the
 * version history of quest configurations, and how dialogue elements are told apart. QuestsData
 * keeps a list of versions up to a limit. Set writes at a position, Commit adds an edit made on a
 * given version, and TakeIn adds a configuration from outside and returns its position for the
 * next Commit. Positions shift as versions are dropped, so descent is asked for by id, through
 * IdOf and Holds. Each test builds its own data, so they share no state.
 */
#include <gtest/gtest.h>

#include "engine/prelude.h"
#include "state/quests/model/dialogs_data.h"
#include "state/quests/model/quests_data.h"
#include "state/quests/model/requirements.h"

namespace {

using namespace Core::Quests;

TEST(QuestModel, IsWrittenInTheServersFormat) {
    QuestTemplate quest{.id = 4, .questType = QuestTemplateType::daily, .reward = {{{"gold", 5}}, {{7, 2}}}};
    quest.SetTargets({Target::prod});
    quest.SetReq(ToJson(Tools::CurrencyRequirement{RequirementType::EarnCurrency, true, "neut", 3}));
    // The comparison is on text. The expected JSON is parsed and dumped again so that its line
    // breaks and spacing do not count. The four types are written although just one template was
    // given.
    EXPECT_EQ(ToJson(Quests({quest})).Dump(), Json::Parse(R"({"types":[
        {"questType":1,"limit":0,"repeat":{"repeatable":false,"destroyOnComplete":false},"questSType":"main"},
        {"questType":2,"startPoint":{"time":"00:00"},"limit":4,
         "repeat":{"cycleType":"daily","repeatable":true,"destroyOnComplete":false},"questSType":"daily"},
        {"questType":3,"startPoint":{"time":"00:00","dayOfWeek":1},"limit":1,
         "repeat":{"cycleType":"weekly","repeatable":true,"destroyOnComplete":false},"questSType":"weekly"},
        {"questType":4,"startPoint":{"time":"00:00","dayOfMonth":1},"limit":1,
         "repeat":{"cycleType":"monthly","repeatable":true,"destroyOnComplete":false},"questSType":"monthly"}],
        "templates":[{"id":4,"available":false,"questType":2,"name":null,"description":null,"adCanChange":false,"priority":0,
        "position":{"x":0.0,"y":0.0},"startDialogueId":0,"endDialogueId":0,"townhallReqLvl":0,
        "startConditions":{"previousQuestsIds":[]},"target":["prod"],
        "reqs":[{"type":10,"earn":true,"currency":"neut","amount":3,"sType":"EarnCurrency","Currency":4}],
        "reward":{"money":[{"id":"gold","amount":5}],"resources":[{"id":7,"amount":2}]},"questSType":"daily"}]})")
                                                  .Dump());
    EXPECT_EQ(ToJson(Tools::UniversalRequirement{RequirementType::ShowAd, 2}).Dump(),
              R"({"type":12,"amount":2,"sType":"ShowAd"})");
    // Case is ignored when target names are read, so "PROD" is prod, while an empty or unknown
    // name falls back to local.
    EXPECT_EQ((QuestTemplate{.target = std::vector<std::string>{"PROD", "", "moon"}}.Targets()),
              (std::vector{Target::prod, Target::local, Target::local}));

    // A new template has no name, description or targets, and says so; the game reads both forms.
    const Json fresh = ToJson(QuestTemplate{.id = 1001});
    for (const std::string_view key : {"name", "description", "target"}) EXPECT_TRUE(fresh[key].IsNull()) << key;
    EXPECT_EQ(FromJson<QuestTemplate>(fresh).Name(), "");
    EXPECT_TRUE(FromJson<QuestTemplate>(fresh).Targets().empty());
    // Empty values must stay empty and not turn into null, or a configuration would change by
    // being read and written. The other keys may be absent.
    const auto filled = FromJson<QuestTemplate>(Json::Parse(R"({"name":"","description":"","target":[]})"));
    EXPECT_EQ(filled.name, "");
    EXPECT_EQ(filled.target, std::vector<std::string>());
}

TEST(QuestModel, HistoryIsPaddedCutAndLimited) {
    QuestsData history({"", ""}, 6);
    // The history starts with two versions. Writing at position 5 pads positions 2 to 4, giving
    // six in all, and a padded version still has the four quest types.
    history.Set({{.id = 1, .name = "old"}}, 5);
    EXPECT_EQ(history.Total(), 6);
    EXPECT_EQ(history.Get(3).Types().size(), 4u);
    EXPECT_EQ(history.GetTemplate(1).name, "old");

    // Position 6 would make seven versions with a limit of six. The oldest is dropped, so "old"
    // moves from position 5 to 4 and "new" lands at 5.
    history.Set({{.id = 1, .name = "new"}}, 6);
    EXPECT_EQ(history.Get(4).Templates().at(0).name, "old");
    EXPECT_EQ(history.GetTemplate(1).name, "new");

    EXPECT_THROW(history.Set({}, -1), std::out_of_range);
    // Writing at a position cuts off whatever stood after it, so one version is left of six.
    history.Set({}, 0);
    EXPECT_EQ(history.Total(), 1);
}

TEST(QuestModel, AStepBackKeepsWhatCameFromOutsideAndTheLimitKeepsTheNewest) {
    const auto ids = [](const QuestsData& history) {
        std::vector<std::vector<int>> versions;
        for (int index = 0; index < history.Total(); ++index) {
            versions.emplace_back();
            const Quests version = history.Get(index);
            for (const QuestTemplate& quest : version.Templates()) versions.back().push_back(*quest.id);
        }
        return versions;
    };
    using Versions = std::vector<std::vector<int>>;
    // With a limit of 1 the first commit already pushes out the version it was made on.
    QuestsData history({""}, 1);
    history.Commit({{.id = 1}}, 0);
    EXPECT_EQ(ids(history), (Versions{{1}}));

    // A configuration from outside holds none of the edit, which goes all the same: the limit keeps the newest.
    const int outside = history.TakeIn(ToJson(Quests({{.id = 7}})).Dump());
    EXPECT_EQ(ids(history), (Versions{{7}}));
    history.Commit({{.id = 7}, {.id = 8}}, outside);
    EXPECT_EQ(ids(history), (Versions{{7, 8}}));

    // A step back and an edit drop the editor's own versions ahead, but not one that holds what came from outside.
    QuestsData wide({""}, 100);
    wide.Commit({{.id = 1}}, 0);
    wide.Commit({{.id = 1}, {.id = 2}}, 1);
    wide.Commit({{.id = 3}}, wide.TakeIn(ToJson(Quests({{.id = 3}})).Dump()));
    // By now the list also held the edits {1} and {1, 2}, made on version 0. Going back to 0 and
    // committing {4} drops them, but keeps the {3} taken in and the {3} committed on it.
    wide.Commit({{.id = 4}}, 0);
    EXPECT_EQ(ids(wide), (Versions{{}, {3}, {3}, {4}}));
    EXPECT_TRUE(wide.Holds(2, wide.IdOf(1)));
    // Version 3 was made on version 0, so it does not hold the outside version, although it stands
    // after it in the list.
    EXPECT_FALSE(wide.Holds(3, wide.IdOf(1)));

    // The stored form keeps which version each one was made on.
    const QuestsData read = QuestsData::FromJson(wide.ToJson(2));
    EXPECT_EQ(QuestsData::WrittenIn(wide.ToJson(2)), 2);
    EXPECT_TRUE(read.Holds(2, read.IdOf(1)));
    EXPECT_TRUE(read.Holds(3, read.IdOf(0)));
    // Version 1 came from outside, so standing after version 0 does not mean it was made on it.
    // This has to survive storing as well.
    EXPECT_FALSE(read.Holds(1, read.IdOf(0)));
}

TEST(QuestModel, DialoguesTellLinesFromForksByTheirKeys) {
    DialogsData dialogs("");
    EXPECT_TRUE(dialogs.Get().empty());
    // An unknown id gives a dialogue that is not to be shown instead of an error.
    EXPECT_FALSE(dialogs.Get(1).NeedToShow());

    dialogs.Set({Dialog::Default()});
    const auto& elements = dialogs.Get().at(0).Speeches.Collection();
    const Branch& second = std::get<Fork>(elements.at(3)).Branches().at(1);
    EXPECT_EQ(ToJson(second.Answer).Dump(), R"({"Key":null,"FallbackText":"Variant 2"})");
    EXPECT_EQ(std::get<Speech>(second.Speeches.Collection().at(0)).PersonId, -1);

    // An element with PersonId and Replic but also a Mood key is read as a fork without branches.
    // A missing "_data", in contrast, is an error.
    const auto odd = Json::Parse(R"({"_data":[{"BackgroundId":1,"PersonId":1,"Replic":{},"Mood":2}]})");
    EXPECT_TRUE(std::get<Fork>(FromJson<Speeches>(odd).Collection().at(0)).Branches().empty());
    EXPECT_THROW(FromJson<Speeches>(Json::MakeObject()), engine::JsonError);

    // A dialogue without a name differs from one whose name was left empty, in the file too.
    dialogs.Set({{.Id = 3}, {.Id = 4, .Name = ""}});
    EXPECT_EQ(Json::Parse(dialogs.GetRaw()).Items().at(0)["Name"], Json());
    // Get with a number looks up by dialogue id, not by position: 3 finds the first of the two.
    EXPECT_EQ(dialogs.Get(3).Name, std::nullopt);
    EXPECT_EQ(dialogs.Get(4).Name, "");
}

} // namespace
