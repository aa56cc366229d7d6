/*
 * Checks the reactive types, from plain events up to views that mirror a collection. Observers
 * append what they hear to a list or string, so each expectation fixes the order of notifications
 * as well as their number. Collections and the dictionary are given whole new lists, and the tests
 * watch which units are created, updated or destroyed as a result. The views at the end are driven
 * by such collection changes.
 */
#include "foundation/prelude.h"
#include "foundation/reactive/eventable_dictionary.h"
#include "foundation/reactive/object_updatable_collection.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class Reactive : public EngineTest {};

struct Listener : Object {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
    // Takes no value, yet can observe an Event<int>. The -1 marks such a call among the heard
    // values.
    void Nudge() { heard.push_back(-1); }
};

struct Crate {
    int id = 0;
    int amount = 0;
    // Identity is the id alone, so a crate with a known id and a new amount counts as an update of
    // the same unit.
    bool Equals(const Crate& other) const { return id == other.id; }
};

TEST_F(Reactive, EqualObserversShareOneEntryThatEitherTokenRemoves) {
    Event<int> event;
    Listener listener, other;
    const Subscription first = event.Subscribe(&listener, &Listener::Hear);
    // The same receiver and method as the first subscription, so the value 1 is heard once, not
    // twice.
    const Subscription second = event.Subscribe(&listener, &Listener::Hear);
    // The returned token is dropped, and the subscription stays in force regardless.
    event.Subscribe(&listener, &Listener::Nudge);
    event.Subscribe(&other, &Listener::Hear);

    event.Update(1);
    // Removes the entry both tokens stand for. From then on only Nudge answers for this listener,
    // and disposing the first token changes nothing.
    second.Dispose();
    event.Update(2);
    first.Dispose();
    EXPECT_THAT(listener.heard, ElementsAre(1, -1, -1));
    EXPECT_THAT(other.heard, ElementsAre(1, 2));
}

TEST_F(Reactive, ANotificationWalksASnapshotButSkipsFreedReceivers) {
    Event<> event;
    std::string calls;
    Subscriptions subs;
    auto doomed = std::make_unique<Listener>();
    // Runs first and, in the middle of the pass, removes itself and the next observer, frees a
    // receiver and adds a new observer.
    subs.push_back(event.Subscribe([&] {
        subs.TryDispose();
        doomed.reset();
        event.Subscribe([&] { calls += "new "; });
    }));
    subs.push_back(event.Subscribe([&] { calls += "removed "; }));
    event.Subscribe(doomed.get(), [&] { calls += "freed "; });

    event.Emit();
    event.Emit();
    // The first pass still calls the removed observer, skips the one whose receiver is freed and
    // leaves out the one just added. The second pass finds just the new one.
    EXPECT_EQ(calls, "removed new ");
}

TEST_F(Reactive, AThrowingObserverEndsThePassAfterTheValueIsStored) {
    Updatable<int> value;
    Listener listener;
    value.Subscribe([] { throw std::runtime_error("no"); });
    value.Subscribe(&listener, &Listener::Hear);

    EXPECT_FALSE(value.Exists());
    // The value is stored before observers are told, so it exists although the exception leaves
    // Update and the listener after the thrower hears nothing. Storing 0 counts as a value.
    EXPECT_THROW(value.Update(0), std::runtime_error);
    EXPECT_TRUE(value.Exists());
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(Reactive, NullIsAbsentForAClassButNotForAnInterface) {
    Updatable<std::shared_ptr<Listener>> object(std::make_shared<Listener>());
    EXPECT_TRUE(object.Exists());
    object.Update(nullptr);
    EXPECT_FALSE(object.Exists());
    // For an interface type a null pointer counts as a value that is present.
    EXPECT_TRUE(Updatable<std::shared_ptr<IDisposable>>(nullptr).Exists());
}

TEST_F(Reactive, CollectionMirrorsAListAndDestroysTheRestBackwards) {
    UpdatableCollection<Crate> crates;
    // Filled before anyone subscribes, so these three creations are not among the events.
    crates.UpdateUnits({{1, 10}, {2, 20}, {3, 30}});
    std::vector<std::string> events;
    crates.UnitCreated().Subscribe(
        [&](const UnitPtr<Crate>& unit) { events.push_back(Format("+{0}", unit->Current().id)); });
    crates.UnitUpdated().Subscribe([&](const Crate& before, const UnitPtr<Crate>& unit) {
        events.push_back(Format("{0}>{1}", before.amount, unit->Current().amount));
    });
    crates.UnitDestoying().Subscribe([&](const UnitPtr<Crate>& unit) {
        events.push_back(Format("-{0} of {1}", unit->Current().id, crates.Collection().size()));
    });

    crates.UpdateAndDestroyUnused({{4, 40}, {2, 21}, {4, 41}});
    EXPECT_FALSE(crates.ChangeExistingUnit([](const Crate& crate) { return crate.id == 9; }, std::identity()));
    crates.DestroyUnit(Crate{9});
    crates.DestroyUnit([](const Crate& crate) { return crate.amount == 41; });
    // Id 4 appears twice in the list, so it is created with 40 and then updated to 41. The unused
    // units go last to first, 3 before 1, and each is still counted in the collection while its
    // destruction is announced. The attempts on id 9 raise no event.
    EXPECT_THAT(events, ElementsAre("+4", "20>21", "40>41", "-3 of 4", "-1 of 3", "-4 of 2"));
}

TEST_F(Reactive, MirroringALongListComparesEachUnitAboutOnce) {
    struct Counted {
        int id;
        int* comparisons;
        bool Equals(const Counted& other) const { return ++*comparisons, id == other.id; }
        // With a hash available, a unit can be looked up without comparing it with every other.
        size_t Hash() const { return id; }
    };
    int comparisons = 0;
    std::vector<Counted> list;
    for (int id = 0; id < 1000; ++id) list.push_back({id, &comparisons});
    UpdatableCollection<Counted> units;
    units.UpdateAndDestroyUnused(list);
    std::ranges::reverse(list);
    list.resize(600);
    units.UpdateAndDestroyUnused(list);
    EXPECT_EQ(units.Collection().size(), 600u);
    // The counter covers both passes, 1000 units and then 600 in reverse order. Comparing all
    // pairs would take hundreds of thousands of comparisons.
    EXPECT_LT(comparisons, 2000);
}

TEST_F(Reactive, DictionaryTellsOfKeysAndAContainerWatchesOne) {
    EventableDictionary<int, std::string> names;
    names.UpdateAndDestroyUnused({{1, "a"}, {2, "b"}, {3, "c"}});
    const auto watcher = Core::Managers::IEventableDictionaryExtentions::CreateContainer(names, 1);
    std::vector<int> gone;
    names.UnitDestroyed().Subscribe([&](const auto& entry) {
        // Records the key only if it has already left the dictionary when the event is raised.
        if (!names.ContainsKey(entry.Key)) gone.push_back(entry.Key);
    });
    // Key 1 was present before the watcher was made, and the watcher does not pick it up.
    EXPECT_FALSE(watcher.Exists());

    names.UpdateAndDestroyUnused({{2, "B"}});
    EXPECT_THAT(gone, ElementsAre(1, 3));
    EXPECT_EQ(names[2]->Current(), "B");
    EXPECT_THROW(names[1], std::out_of_range);

    names.UpdateUnit(1, "again");
    names.UpdateUnit(1, "later");
    // The watcher takes the value with which the key was created. The later update does not reach
    // it.
    EXPECT_EQ(watcher.Value(), "again");
    names.DestroyAll();
    EXPECT_FALSE(watcher.Exists());
}

TEST_F(Reactive, ViewsFollowTheirCollection) {
    struct View : Component {};
    UpdatableCollection<Crate> crates;
    crates.UpdateUnit({1});
    ObjectUpdatableCollection<View, Crate> views;
    views._template = [](View& view) { view.SetActive(false); };
    // The template is inactive, so without this its clones would not be counted as active views
    // below.
    views._forceEnableTemplate = true;
    views._root = SceneObject::Create();
    views.Init(crates, [](View& view, const UnitPtr<Crate>& unit) { view.Node().SetName(ToText(unit->Current().id)); });

    crates.UpdateAndDestroyUnused({{2}});
    Step();
    ASSERT_EQ(views._root->GetAllInChildren<View>().size(), 1u);
    EXPECT_EQ(views.GetSpawnedUnits().at(0)->Node().Name(), "2");

    views.Dispose();
    crates.UpdateUnit({3});
    Step();
    // Disposing removes the view that was there and stops following, so crate 3 gets none.
    EXPECT_TRUE(views._root->Children().empty());
}

} // namespace
