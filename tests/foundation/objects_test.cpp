/*
 * Drives the small scene components frame by frame and checks their effect on the scene. Key
 * changes go in through the input feed and take effect on the next Step. Singleton lookups are
 * repeated as instances come and go, and the rotator is judged by where it turns a vector.
 */
#include "foundation/objects/object_switcher.h"
#include "foundation/objects/rotator.h"
#include "foundation/objects/singleton.h"
#include "foundation/objects/test_script.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr, testing::ThrowsMessage;

class FoundationObjects : public EngineTest {};

TEST_F(FoundationObjects, AKeyShowsItsGroupAlone) {
    const Ref<SceneObject> day = SceneObject::Create(), night = SceneObject::Create(), both = SceneObject::Create();
    SceneObject::Create().Add<ObjectSwitcher>()._units = {{engine::Key{'1'}, {day, both}},
                                                          {engine::Key{'2'}, {night, both}}};
    // Placed on the night object so that a failed Find shows the object is inactive.
    night->Add<TestScript>();
    Step();
    EXPECT_TRUE(day->IsActiveSelf() && both->IsActiveSelf());
    EXPECT_FALSE(engine::Scenes::Find<TestScript>());

    engine::InputFeed::KeyChange(engine::Key{'2'}, true);
    Step();
    EXPECT_FALSE(day->IsActiveSelf());
    // An object listed in both groups stays active through the switch.
    EXPECT_TRUE(both->IsActiveSelf() && engine::Scenes::Find<TestScript>());
}

TEST_F(FoundationObjects, ASingletonMustBeTheOnlyOne) {
    struct Sun : Singleton<Sun> {};
    EXPECT_THAT(Sun::Instance, ThrowsMessage<InvalidOperationError>(HasSubstr("There is no ")));
    const Ref<Sun> first = SceneObject::Create().Add<Sun>(), second = SceneObject::Create().Add<Sun>();
    // Instance refuses to choose between two live instances, and works again once one of them is
    // destroyed.
    EXPECT_THAT(Sun::Instance, ThrowsMessage<InvalidOperationError>(HasSubstr("There is more than one ")));

    first->Node().DestroyImmediate();
    EXPECT_EQ(log.Count("Sun Destroying"), 1);
    EXPECT_EQ(Sun::Instance(), second);
}

TEST_F(FoundationObjects, ARotatorSpinsAboutTheWorldsAxes) {
    auto& rotator = SceneObject::Create().SetRotation(Euler(0, 0, 90)).Add<Rotator>();
    rotator._speed = 90;
    Step(60);
    // The starting roll about Z leaves (0, 0, 1) where it is. A quarter turn about the world's Y
    // then takes it to (1, 0, 0), whereas a turn about the object's own tilted Y would not.
    EXPECT_LT(glm::distance(rotator.Node().Rotation() * Vec3(0, 0, 1), Vec3(1, 0, 0)), 0.05f);
}

} // namespace
