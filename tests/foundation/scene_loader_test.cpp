/*
 * Loads registered scenes and records, in one shared trail, when handlers run and when the current
 * scene is published. A load passes its arguments to a handler in the new scene and publishes the
 * scene afterwards, and the frames advanced by Step or Await carry it through. Focus events use
 * the same trail to show their order.
 */
#include "foundation/scenes/scene_loader.h"

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "foundation/hooks/engine_events_provider.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

// A type of its own, so that Global<Trail>() names a list no other user of Global shares.
struct Trail : std::vector<std::string> {};

struct Doorman : Component, ISceneLoadedHandler<LoginArgs> {
    void OnSceneLoaded(LoginArgs) override {
        Global<Trail>().push_back("handler");
        // Starts the next load from inside the handler of the current one. The method returns void
        // and cannot await, so the task is detached.
        SceneLoader::LoadSceneAsync(RegionArgs{nullptr, 7}).Detach();
    }
};

struct Mayor : Component, ISceneLoadedHandler<RegionArgs> {
    void OnSceneLoaded(RegionArgs args) override { Global<Trail>().push_back(Format("region {0}", args.RegionId)); }
};

class SceneLoading : public EngineTest {
protected:
    SceneLoading() {
        engine::Scenes::Register(1, "Login", [] {
            // Mayor handles RegionArgs, not LoginArgs, which makes it the foreign handler reported
            // for the Login scene.
            SceneObject::Create("Stray").Add<Mayor>();
            // Inactive, and still has to be found as the handler.
            SceneObject::Create().Add<Doorman>().SetActive(false);
        });
        engine::Scenes::Register(2, "Region", [] { SceneObject::Create().Add<Mayor>(); });
        engine::Scenes::Register(3, "Lobby", [] {});
        SceneLoader::Current().Subscribe([](SceneType scene) { Global<Trail>().push_back(ToText(scene)); });
    }
};

TEST_F(SceneLoading, AHandlerRunsBeforeThePublicationAndMayStartTheNextLoad) {
    SceneLoader::LoadSceneAsync(LoginArgs{}).Detach();
    Step(2);
    // Login is published after its handler has already asked for Region, and Region's own handler
    // and publication come after that.
    EXPECT_THAT(Global<Trail>(), ElementsAre("handler", "Login", "region 7", "Region"));
    EXPECT_EQ(log.Count("Find foreign type SceneLoadedHandler : Mayor Stray, on scene Login needed type "
                        "SceneManagement.LoginArgs"),
              1);
}

TEST_F(SceneLoading, ASecondLoadFailsAndASceneWithoutHandlerIsStillPublished) {
    const Task<> first = SceneLoader::LoadSceneAsync(LobbyArgs{});
    // The first load has not finished, so the second fails, and Result rethrows its exception
    // here.
    EXPECT_THAT([] { SceneLoader::LoadSceneAsync(LoginArgs{}).Result(); },
                testing::ThrowsMessage<InvalidOperationError>("Scene already loading"));
    Await(first);
    EXPECT_THAT(Global<Trail>(), ElementsAre("Lobby"));
    EXPECT_EQ(log.Count("Cannot find SceneLoadedHandler typeof SceneManagement.LobbyArgs in Lobby scene"), 1);
}

TEST_F(SceneLoading, TheDirectionOfAFocusChangeIsRaisedFirst) {
    auto& events = SceneObject::Create().Add<EngineEventsProvider>();
    events.ApplicationFocusChanged().Subscribe([](bool focus) { Global<Trail>().push_back(ToText(focus)); });
    events.ApplicationFocusLosted().Subscribe([] { Global<Trail>().push_back("lost"); });
    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    // On losing focus the specific event comes before the general one. On regaining it just the
    // general one has an observer here.
    EXPECT_THAT(Global<Trail>(), ElementsAre("lost", "False", "True"));
}

} // namespace
