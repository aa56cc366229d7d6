/*
 * Hands out quests from the world's templates, follows their progress and pays their rewards.
 * Progress reaches a quest in one of two ways: RenewQuests measures how things stand, and Progress
 * adds up deeds as other code reports them. Measure decides which way applies, and SetProgress
 * stores the result and tells the player. Repeatable kinds come in batches that lapse together
 * when the next is due, while other quests are handed out as soon as the player qualifies and
 * don't lapse with time.
 */
#include "standins/server/domains/domains.h"

namespace standins {
namespace {

using Core::Quests::Target, Core::Quests::TemplateType;
using Quest = QuestsManager::Quest;
using Req = QuestsManager::Req;

/// Where the current value stands in a requirement's counter.
constexpr size_t kCurrent = 2;

const QuestTemplate& TemplateOf(const Realm& realm, const Quest& quest) {
    return realm.world.quests.GetTemplate(quest.questId);
}

/// The resource, scheme or quest kind that alone counts for a quest, if there is one.
std::optional<int> SubjectOf(const Realm& realm, const Quest& quest) {
    const Req& req = quest.details.Req();
    if (req.type == RequirementType::CompleteQuestTypes) {
        // The kind of quest asked for is read from the template's own data, not from the player's
        // requirement.
        return FromJson<std::optional<int>>(TemplateOf(realm, quest).Req()["questType"]);
    }
    // The scheme wins over the resource. Without either the result is empty, and Progress lets
    // each deed of the right type count.
    return req.schemeId ? req.schemeId : req.ResourceId();
}

/// Some requirements ask how things stand rather than what was done since. Otherwise a player who had already built
/// the only bakery allowed could never finish the quest to build one.
std::optional<float> Measure(const Realm& realm, const Player& player, const Req& req) {
    if (req.type == RequirementType::LinkEmail) return player.email.empty() ? 0 : 1;
    if (req.type == RequirementType::GiveGoods) return Held(player, req.resourceId.value_or(0));
    // An empty result means that the requirement is counted deed by deed through Progress.
    if (!req.schemeId) return std::nullopt;
    int built = 0;
    int level = 1;
    for (const Building* building : Town(realm, player)) {
        if (building->schemeId != req.schemeId) continue;
        ++built;
        level = std::max(level, building->level);
    }
    // With two bakeries at levels 1 and 3, a level quest reads 3 and other quests about that
    // scheme read 2. The level starts from 1, so it is 1 even when none is built.
    return req.type == RequirementType::LevelUpBuilding ? level : built;
}

// Turns a template into a requirement whose counter holds the start, the goal and the current
// value, in that order.
Req NewRequirement(const Realm& realm, const Player& player, const QuestTemplate& source) {
    auto req = FromJson<Req>(source.Req());
    if (req.type == RequirementType::BuildBuilding || req.type == RequirementType::LevelUpBuilding) {
        // A requirement for any building drops its scheme, so Measure returns nothing for it and
        // what is done from now on counts.
        req.any = req.any.value_or(false) || !req.schemeId;
        if (*req.any) req.schemeId.reset();
    }
    // The levels of one scheme count from the first, and the townhall's from the level that the quest needs.
    int start = 0;
    if (req.type == RequirementType::LevelUpBuilding && req.schemeId) {
        start = req.schemeId == kTownhallScheme ? std::max(source.townhallReqLvl, 1) : 1;
    }
    // The amount is added to the start: a townhall quest from level 4 with amount 1 has goal 5,
    // and a bakery quest with amount 2 has goal 3. Without an amount it is 1.
    const float goal = static_cast<float>(start) + FromJson<std::optional<float>>(source.Req()["amount"]).value_or(1);
    // A requirement of type None starts at its goal, so the quest can be completed straight away.
    const float current = req.type == RequirementType::None ? goal : Measure(realm, player, req).value_or(0);
    req.counter = {start, goal, std::min(current, goal)};
    return req;
}

/// The templates of one kind that could be handed to the player now.
std::vector<const QuestTemplate*> Candidates(const Realm& realm, const Player& player, QuestTemplateType kind) {
    const QuestLog& log = player.quests;
    const int townhall = TownhallLevel(realm, player);
    // A missing id counts as done, so an empty prerequisite doesn't hold a quest back.
    const auto done = [&](std::optional<int> id) { return !id || log.finished.contains(*id); };
    const auto servedHere = [](Target target) { return target == Target::all || target == Target::local; };

    std::vector<const QuestTemplate*> candidates;
    for (const QuestTemplate& source : realm.world.quests.templates) {
        if (source.questType != kind || !source.available || source.townhallReqLvl > townhall) continue;
        // Main quests are handed out once; other kinds can come back after they were finished.
        if (kind == QuestTemplateType::main && done(source.id)) continue;
        if (!std::ranges::all_of(source.startConditions.previousQuestsIds, done)) continue;
        // Keeps a player from having the same quest twice, and keeps ChangeQuest from offering the
        // quest it replaces.
        if (FindBy(log.active, &Quest::questId, source.Id())) continue;
        if (!source.target || source.target->empty() || std::ranges::any_of(source.Targets(), servedHere))
            candidates.push_back(&source);
    }
    return candidates;
}

// Sends one notice for the whole lot, and none if there is nothing to hand out.
void HandOut(Realm& realm, const Player& player, const std::vector<const QuestTemplate*>& sources,
             std::optional<int64_t> expires) {
    QuestsManager::Notice notice;
    for (const QuestTemplate* source : sources) {
        notice.quests.push_back({realm.NewId(),
                                 source->Id(),
                                 source->questType,
                                 {{NewRequirement(realm, player, *source)}},
                                 realm.Now(),
                                 expires});
        realm.players.Edit(player).quests.active.push_back(notice.quests.back());
    }
    if (!sources.empty()) realm.Tell(player.userId, "noticeQuestsNew", notice);
}

/// Midnight, in universal time, of the next day on which the kind starts.
int64_t NextStart(const TemplateType& kind, int64_t nowMs) {
    using namespace std::chrono;
    const auto start = kind.startPoint.value_or(TemplateType::StartPoint());
    const auto startsOn = [&](sys_days day) {
        // A day of the week wins over a day of the month. Both 0 and 7 stand for Sunday.
        if (start.dayOfWeek) return weekday(day) == weekday(std::clamp(*start.dayOfWeek, 0, 7));
        return !start.dayOfMonth || year_month_day(day).day() == std::chrono::day(std::clamp(*start.dayOfMonth, 1, 28));
    };
    // Begins with tomorrow, so a kind that starts on Mondays gets next Monday even when today is
    // one. Days of the month are held to 28, which every month has, so the search ends.
    sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(nowMs))) + days(1);
    while (!startsOn(day)) day += days(1);
    return milliseconds(day.time_since_epoch()).count();
}

void HandOutBatch(Realm& realm, const Player& player, const TemplateType& kind) {
    const auto& due = player.quests.nextBatch;
    // The earlier batch is still running.
    if (due.contains(kind.questType) && realm.Now() < due.at(kind.questType)) return;
    auto batch = Candidates(realm, player, kind.questType);
    // No date is set for an empty batch, so it is tried again at the next renewal, when the
    // townhall may have grown.
    if (batch.empty()) return;
    realm.random.Shuffle(batch);
    // A limit of 0 hands out all the candidates.
    if (kind.limit > 0 && std::ssize(batch) > kind.limit) batch.resize(kind.limit);
    // The batch lapses at the very moment when the next one is due.
    const int64_t ends = NextStart(kind, realm.Now());
    realm.players.Edit(player).quests.nextBatch[kind.questType] = ends;
    HandOut(realm, player, batch, ends);
}

/// Sets each active quest's progress to what `valueOf` gives for it, if anything, and tells the player what changed.
template <class ValueOf>
void SetProgress(Realm& realm, const Player& player, ValueOf valueOf) {
    QuestsManager::Notice notice;
    for (size_t index = 0; index < player.quests.active.size(); ++index) {
        const Quest& quest = player.quests.active[index];
        const Req& req = quest.details.Req();
        // Without a value the quest keeps what it has, and a higher one is cut to the goal. A
        // measured value can also fall, for instance when the player spends goods that a quest
        // asks for.
        const float value = std::min(valueOf(quest).value_or(req.Current()), req.Goal());
        if (value == req.Current()) continue;
        realm.players.Edit(player).quests.active[index].details.reqs.at(0).counter.at(kCurrent) = value;
        // Added after the edit, so that the notice carries the new value.
        notice.quests.push_back(quest);
    }
    if (!notice.quests.empty()) realm.Tell(player.userId, "noticeQuestProgress", notice);
}

std::vector<Quest> GetActiveQuests(Call& call) {
    return call.Me().quests.active;
}

void CompleteQuest(Call& call, const QuestsManager::CompleteRequest& request) {
    Realm& realm = call.realm;
    Player& me = call.EditMe();
    // A copy, since the quest is about to leave the active list while its requirement and kind are
    // still needed.
    const Quest quest = Found(FindBy(me.quests.active, &Quest::recId, request.recId));
    const Req& req = quest.details.Req();
    Require(req.Ready(), ERR_NOT_READY);
    std::erase(me.quests.active, quest);
    me.quests.finished.insert(quest.questId);

    // Until now the goods were only counted in the player's stock; this is where they are taken.
    if (req.type == RequirementType::GiveGoods) {
        Pay(realm, me, {{realm.world.ResourceOf(req.resourceId.value_or(0)).tId, req.Total()}});
    }
    const QuestTemplate::Reward& reward = TemplateOf(realm, quest).reward;
    ResourceAmounts prize;
    for (const auto& money : reward.money) prize.push_back(money.AsResourceAmount());
    for (const auto& [id, amount] : reward.resources)
        prize.push_back({realm.world.ResourceOf(id).tId, static_cast<float>(amount)});
    // The reward is owed for what was done, and a daily quest that waited for room would lapse at midnight.
    GrantWhole(realm, me, prize);
    // The quest has already left the active list, so it can't count towards itself.
    Progress(realm, me, RequirementType::CompleteQuestTypes, 1, static_cast<int>(quest.questType));
}

void ChangeQuest(Call& call, const QuestsManager::CompleteRequest& request) {
    Realm& realm = call.realm;
    Player& me = call.EditMe();
    const Quest quest = Found(FindBy(me.quests.active, &Quest::recId, request.recId));
    // Drawn up while the quest is still active, which is what keeps it out of its own
    // replacements.
    const auto others = Candidates(realm, me, quest.questType);
    Require(TemplateOf(realm, quest).adCanChange && !others.empty(), ERR_NOT_ALLOWED);
    std::erase(me.quests.active, quest);
    Pay(realm, me, kOneVideo);
    // The replacement takes over the old end, so changing a quest doesn't win time.
    HandOut(realm, me, {realm.random.Pick(others)}, quest.expires);
}

void CheatClearQuests(Call& call) {
    // Forgets finished quests and batch dates too, so the next renewal starts as for a new player.
    call.EditMe().quests = {};
}

} // namespace

// The order matters: lapsed quests go first, or Candidates would still see them as active and hold
// them back from the new batch.
void RenewQuests(Realm& realm, const Player& player) {
    const auto lapsed = [&](const Quest& quest) {
        return (quest.expires && *quest.expires <= realm.Now()) || TemplateOf(realm, quest).reqs.empty();
    };
    if (std::ranges::any_of(player.quests.active, lapsed))
        std::erase_if(realm.players.Edit(player).quests.active, lapsed);

    // Catches up with whatever changed in the town or the stock since the last renewal.
    SetProgress(realm, player, [&](const Quest& quest) { return Measure(realm, player, quest.details.Req()); });
    for (const TemplateType& kind : realm.world.quests.types) {
        if (kind.repeat.repeatable)
            HandOutBatch(realm, player, kind);
        else
            HandOut(realm, player, Candidates(realm, player, kind.questType), std::nullopt);
    }
}

void Progress(Realm& realm, const Player& player, RequirementType deed, float amount, int subject) {
    SetProgress(realm, player, [&](const Quest& quest) -> std::optional<float> {
        const Req& req = quest.details.Req();
        // A quest without a subject takes on the deed's own, so the comparison passes.
        if (req.type != deed || SubjectOf(realm, quest).value_or(subject) != subject) return std::nullopt;
        // Measured requirements are set by RenewQuests; adding the deed as well would count it
        // twice.
        if (Measure(realm, player, req)) return std::nullopt;
        return req.Current() + amount;
    });
}

void AddQuestRoutes(Routes& routes) {
    routes.Add("getActiveQuests", Access::Read, GetActiveQuests);
    routes.Add("completeQuest", Access::Action, CompleteQuest);
    routes.Add("changeQuest", Access::Action, ChangeQuest);
    routes.Add("_cheatClearQuestsData", Access::Cheat, CheatClearQuests);
}

} // namespace standins
