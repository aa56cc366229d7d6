/*
 * Checks how the container resolves, injects and instantiates, using one root context that holds a
 * shared Journal under its class and under IJournal. Injected methods of the probe panels and
 * Clerk write to a journal, so most tests read the order and number of injections from its
 * entries. Context tests count the errors logged for collisions and missing keys, or expect
 * exceptions. The fabric and pool tests build clones through the same container, so each injected
 * clone adds one entry too.
 */
#include "foundation/di/container.h"

#include "foundation/di/backed_injection.h"
#include "foundation/di/game_root.h"
#include "foundation/pools/object_pool.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stays an incomplete type, so asking for it must compile, and be reported by name, without a
// definition.
class OnlyDeclared;

struct IJournal {
    virtual ~IJournal() = default;
    virtual void Write(std::string entry) = 0;
};

struct Journal : Object, IJournal, IDisposable {
    std::vector<std::string> entries;
    void Write(std::string entry) override { entries.push_back(std::move(entry)); }
    void Dispose() override { Write("disposed"); }
};

// Differs from Journal in type alone, which lets a test tell an exact type match from a
// convertible one.
struct SecretJournal : Journal {};

class Panel : public Component {
    void Construct(const std::shared_ptr<IJournal>& journal) { journal->Write("panel " + Node().Name()); }
    INJECT(Construct);
};

// Adds no injection of its own, so the inherited Panel method writes its one entry. The leading ::
// reaches the global template, since the alias reuses its name inside the class.
struct PlainPanel : Panel {
    using Fabric = ::Fabric<PlainPanel>;
    int rank = 0;
};

class ShopPanel : public Panel {
public:
    Ref<Panel> _badge;

private:
    // Writes through _journal, so the injected field has to be filled before this method is
    // called. It shares its name with the base's Construct, yet both run, base first.
    void Construct() { _journal->Write("shop"); }
    INJECT(Construct);

    std::shared_ptr<Journal> _journal;
    INJECT(_journal);
    INJECT_CHILD(_badge);
};

struct Clerk : Object {
    // Inside the initialiser, price() calls the function parameter, not the field, so the function
    // is needed only during construction.
    Clerk(std::shared_ptr<Journal> journal, const std::function<int()>& price, Ref<Panel> desk)
        : journal(std::move(journal)), price(price()), desk(desk) {}

    void Construct() { journal->Write("hired"); }
    INJECT(Construct);

    std::shared_ptr<Journal> journal;
    int price;
    Ref<Panel> desk;
};

// Asks for a pointer, a reference and a plain number that nobody registers, and records whether
// they arrived as null, empty and zero.
struct Needy : Object {
    void Construct(std::shared_ptr<OnlyDeclared> service, Ref<OnlyDeclared> component, int number) {
        gotNothing = !service && !component && number == 0;
    }
    INJECT(Construct);
    bool gotNothing = false;
};

class Container : public EngineTest {
protected:
    Container() {
        // The context is added while still empty. What is registered in it afterwards is visible
        // through the container as well.
        container->AddContext(root);
        root->Register(container);
        // The inner call registers under Journal and hands the pointer back for the outer one to
        // register under IJournal: two keys for one object.
        root->Register<IJournal>(root->Register(journal));
    }

    std::shared_ptr<SceneObjectDIContainer> container = std::make_shared<SceneObjectDIContainer>();
    std::shared_ptr<DI::Context> root = std::make_shared<DI::Context>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(Container, InjectsChildTargetsThenBaseThenDerivedAndEachObjectOnce) {
    auto& shop = SceneObject::Create("shop").Add<ShopPanel>();
    shop._badge = shop.Node().AddChild("badge").Add<PlainPanel>();
    shop.Node().AddChild("hidden").Add<Panel>().SetActive(false);

    container->Inject(shop.Node());
    // The badge comes first because it is the shop's child target, and is not repeated when its
    // own node is reached. The shop follows, base before derived, and the inactive panel is
    // injected as well.
    EXPECT_THAT(journal->entries, ElementsAre("panel badge", "panel shop", "shop", "panel hidden"));
}

TEST_F(Container, BackedInjectionNarrowsToItsList) {
    auto& object = SceneObject::Create("root");
    object.Add<Panel>();
    // The null entry is passed over, and the Panel on the root itself gets nothing because the
    // list does not name it.
    object.Add<DI::BackedInjection>()._components = {nullptr, object.AddChild("listed").Add<Panel>()};

    container->Inject(object);
    EXPECT_THAT(journal->entries, ElementsAre("panel listed"));
}

TEST_F(Container, InstantiatePrefersExtrasOfTheExactType) {
    const Ref<Panel> desk = root->Register(Ref<Panel>(SceneObject::Create().Add<Panel>()));
    const auto price = [] { return 7; };

    // A SecretJournal would convert to Journal but is not taken for it, so the clerk gets the
    // registered journal. The lambda does reach the std::function parameter, and the desk comes
    // from the root.
    const auto clerk = container->Instantiate<Clerk>(std::make_shared<SecretJournal>(), price);
    EXPECT_EQ(clerk->journal, journal);
    EXPECT_EQ(clerk->price, 7);
    EXPECT_EQ(clerk->desk, desk);
    EXPECT_THAT(journal->entries, ElementsAre("hired"));

    // An extra of exactly the parameter's type beats the registered journal, and may be passed in
    // a different order from the parameters.
    const auto own = std::make_shared<Journal>();
    EXPECT_EQ(container->Instantiate<Clerk>(price, own)->journal, own);
}

TEST_F(Container, WhatIsMissingIsLoggedAndArrivesEmpty) {
    EXPECT_TRUE(container->Instantiate<Needy>()->gotNothing);
    // Two errors, one for the shared_ptr parameter and one for the Ref parameter.
    EXPECT_EQ(log.TakeErrors("Try to get non existing source typeof OnlyDeclared"), 2);
    EXPECT_EQ(log.TakeErrors("Try to get non existing source typeof int"), 1);

    // With this provider a missing source throws instead of being logged and returned empty.
    SceneObjectDIContainer strict(std::make_shared<DI::ExceptionErrorProvider>());
    EXPECT_THROW(strict.CursedGet<Journal>(), NullReferenceError);
}

TEST_F(Container, FirstContextWinsAndEitherTakesTheKeyAway) {
    const auto scene = std::make_shared<DI::Context>();
    scene->Register(std::make_shared<Journal>());
    container->AddContext(scene);
    EXPECT_EQ(log.TakeErrors("Context collision, source typeof Journal already exist in some context"), 1);
    EXPECT_EQ(container->CursedGet<Journal>(), journal);

    container->AddContext(scene);
    EXPECT_EQ(log.TakeErrors("Try to add already added context"), 1);
    // The Journal in use came from root, but removing scene takes the shared key away all the
    // same, so the next lookup logs an error and returns null.
    container->RemoveContext(scene);
    EXPECT_EQ(container->CursedGet<Journal>(), nullptr);
    container->RemoveContext(scene);
    // Root's Journal key already went with scene, hence the complaint about the combined context.
    container->RemoveContext(root);
    EXPECT_EQ(log.TakeErrors("non existing source"), 1);
    EXPECT_EQ(log.TakeErrors("Try to remove non added context"), 1);
    EXPECT_EQ(log.TakeErrors("source typeof Journal dont exists in combined context"), 1);
}

TEST_F(Container, ContextRefusesDuplicatesAndDisposesOncePerRegistration) {
    EXPECT_THAT([&] { root->Register(journal); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("Source typeof Journal already added")));
    EXPECT_THAT([&] { root->Remove(DI::Key::Of<Clerk>()); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("There is no Clerk")));

    // The refused second registration left nothing behind: the journal is disposed once for each
    // of its two keys.
    DI::ContextExtentions::TryDispose(*root);
    EXPECT_THAT(journal->entries, ElementsAre("disposed", "disposed"));
}

TEST_F(Container, FactorySourcesMakeANewValueEachTime) {
    // The instance source builds std::string(3, 'x') anew on each request, while the singleton
    // source keeps handing out one object.
    root->AddRange({std::make_shared<DI::InstanceSource<std::string>>(3, 'x'),
                    std::make_shared<DI::SingletonConstructorSource<SecretJournal>>()});
    // Init is called on a temporary, so what it sets has to outlive that object for Instance to
    // answer on the next line.
    GameRoot().Init(container);
    const GameRoot& game = GameRoot::Instance();

    EXPECT_EQ(*game.Get<std::string>(), "xxx");
    EXPECT_NE(game.Get<std::string>(), game.Get<std::string>());
    EXPECT_EQ(game.Get<SecretJournal>(), game.Get<SecretJournal>());
}

TEST_F(Container, FabricPlacesAndInjectsItsClones) {
    const auto fabric = container->Instantiate<PlainPanel::Fabric>();
    auto& shelf = SceneObject::Create().SetPosition({10, 0, 0});
    const Template<PlainPanel> recipe(shelf, [](PlainPanel& panel) { panel.Node().SetLocalPosition({1, 0, 0}); });

    // The position passed in is a world position: the clone stands at (0, 5, 0) although its
    // parent is at x = 10.
    const auto placed = fabric->Instantiate(recipe, Vec3(0, 5, 0), shelf);
    EXPECT_EQ(placed->Node().Position(), Vec3(0, 5, 0));
    EXPECT_EQ(placed->Node().Parent(), &shelf);
    // Without a position the clone keeps the recipe's world place, 10 of the shelf plus 1 local,
    // and it has no parent.
    const auto loose = fabric->Instantiate(recipe);
    EXPECT_EQ(loose->Node().Position(), Vec3(11, 0, 0));
    EXPECT_EQ(loose->Node().Parent(), nullptr);
    EXPECT_EQ(journal->entries.size(), 2u);
}

TEST_F(Container, PoolKeepsFiveSparesAndSortsOnlyOnScreen) {
    auto& list = SceneObject::Create();
    FabficObjectPool<PlainPanel> pool;
    pool._toClone = Template<PlainPanel>(list, [](PlainPanel& panel) { panel.SetActive(false); });
    pool.Init(container->Instantiate<PlainPanel::Fabric>());
    // Counts active panels only, which is why it can give 2 while the list has 7 children.
    const auto shown = [&] { return list.GetAllInChildren<PlainPanel>().size(); };

    pool.SetLength(10);
    pool.SetLength(2);
    Step();
    // Of ten clones two stay in use and five are kept as spares, so three are gone after the
    // frame.
    EXPECT_EQ(list.Children().size(), 7u);
    EXPECT_EQ(shown(), 2u);
    pool.SetLength(6);
    EXPECT_EQ(shown(), 6u);
    // Growing from 2 to 6 wakes spares, which are not injected a second time, so the count stays
    // at ten.
    EXPECT_EQ(journal->entries.size(), 10u);
    // Index 8 lies past the length of 6, and asking for it extends the pool to nine.
    pool.Get(8);
    EXPECT_EQ(shown(), 9u);

    pool.SetLength(3);
    for (int index = 0; const int rank : {3, 1, 2}) pool[index++]->rank = rank;
    pool.SortBy(&PlainPanel::rank);
    // Sorting moves the scene siblings but not the pool's own indices: pool[0] still has rank 3
    // and is now last of three.
    EXPECT_EQ(pool[0]->Node().SiblingIndex(), 2);
    EXPECT_EQ(pool[1]->Node().SiblingIndex(), 0);
}

} // namespace
