/*
 * Exercises how a toast window picks a template for a requested class and when it reuses an open
 * toast. The fixture wires a container and a root context, then each window test passes its
 * templates to Open before calling Add. Add looks for a template whose class is the requested one
 * or derives from it, and the toast receives the request through Init. The last test checks that
 * class matching on templates alone.
 */
#include "engine/core/type_name.h"
#include "foundation/di/container.h"
#include "support/engine_test.h"
#include "windows/toasts/tosts_window.h"

using testing::ElementsAre;
using testing::ThrowsMessage;

namespace {

struct NoticeRequest : TostRequest {
    std::string text;
};

// A family of toasts that share one request: the window is asked for the family and finds whichever member it has.
struct NoticeTost : TostOf<NoticeRequest> {
    std::vector<std::string> shown;
    // Lets a second request land in the open toast: Init runs again on it, so shown grows instead
    // of a new toast appearing.
    bool CanMerge(const NoticeRequest&) const override { return true; }
    void Init(const NoticeRequest& request) override { shown.push_back(request.text); }
};
struct LoudNoticeTost final : NoticeTost {};
struct QuietNoticeTost final : NoticeTost {};
struct OtherTost final : TostOf<NoticeRequest> {
    bool CanMerge(const NoticeRequest&) const override { return false; }
    void Init(const NoticeRequest&) override {}
};

class Toasts : public EngineTest {
protected:
    Toasts() {
        container->AddContext(root);
        root->Register(container);
        root->Register(container->Instantiate<Tost::Fabric>());
        window._root = window.Node().AddChild("Root");
    }

    void Open(std::vector<Template<Tost>> templates) {
        window._templates = std::move(templates);
        container->Inject(window.Node());
    }

    std::shared_ptr<SceneObjectDIContainer> container = std::make_shared<SceneObjectDIContainer>();
    std::shared_ptr<DI::Context> root = std::make_shared<DI::Context>();
    TostsWindow& window = SceneObject::Create("Tosts").Add<TostsWindow>();
};

} // namespace

TEST_F(Toasts, ATemplateIsFoundForItsOwnClassOrAnyClassItDerivesFrom) {
    // OtherTost comes first and shares the request type, but does not derive from NoticeTost, so
    // it must be passed over; LoudNoticeTost precedes QuietNoticeTost and wins.
    Open({Template<OtherTost>([](OtherTost&) {}), Template<LoudNoticeTost>([](LoudNoticeTost&) {}),
          Template<QuietNoticeTost>([](QuietNoticeTost&) {})});

    window.Add<NoticeTost>({.text = "first"});
    window.Add<NoticeTost>({.text = "merged"});
    const auto made = window._root->GetAllInChildren<Tost>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made.front().As<LoudNoticeTost>());
    EXPECT_THAT(made.front().As<NoticeTost>()->shown, ElementsAre("first", "merged"));

    window.Add<OtherTost>({});
    EXPECT_EQ(window._root->GetAllInChildren<OtherTost>().size(), 1u);
}

TEST_F(Toasts, AClassThatNoTemplateIsOfIsNamedInTheError) {
    Open({Template<OtherTost>([](OtherTost&) {})});
    EXPECT_THAT([&] { window.Add<NoticeTost>({}); },
                ThrowsMessage<NullReferenceError>("There is no tost template typeof " +
                                                  engine::FullTypeName(typeid(NoticeTost))));
    // The failed lookup must leave no half-made toast under the root.
    EXPECT_TRUE(window._root->Children().empty());
}

TEST(Templates, MakesAnswersForTheRootsClassAndItsBasesOnly) {
    // Converting to the base template type must keep the real class, LoudNoticeTost, for Makes to
    // test.
    const Template<Tost> loud = Template<LoudNoticeTost>([](LoudNoticeTost&) {});
    EXPECT_TRUE(loud.Makes<LoudNoticeTost>());
    EXPECT_TRUE(loud.Makes<NoticeTost>());
    EXPECT_TRUE(loud.Makes<Tost>());
    EXPECT_TRUE(loud.Makes<Component>());
    EXPECT_FALSE(loud.Makes<OtherTost>());
    EXPECT_FALSE(Template<NoticeTost>([](NoticeTost&) {}).Makes<LoudNoticeTost>());
    // An empty template makes nothing, not even its declared class.
    EXPECT_FALSE(Template<Tost>().Makes<Tost>());
}
