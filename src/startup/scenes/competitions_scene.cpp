#include "startup/scenes/competitions_scene.h"

#include "game_ui/steps/scene_steps.h"
#include "game_ui/steps/stage.h"
#include "kit/palette.h"
#include "startup/scenes/competition_reward_scene_bootstrap.h"

namespace {

using Speech = MonologueStep::Speech;

Speech Line(std::string key, std::string actionKey) {
    return {.Name = "Marlo", ._localizationKey = std::move(key), ._actionKey = std::move(actionKey)};
}

void Aim(SceneObject& object, Vec3 from, Vec3 at) {
    object.SetLocalPosition(from).SetLocalRotation(engine::LookRotation(at - from));
}

/// Writes the steps of the show onto one object.
struct Script {
    SceneObject& root;
    SceneObject& camera;

    Step& Fly(Vec3 from, Vec3 at, float seconds) const {
        auto& step = root.Add<CameraMoveStep>();
        step._camera = camera;
        step._target = root.AddChild("CameraTarget");
        step._duration = seconds;
        Aim(*step._target, from, at);
        return step;
    }

    Step& Play(AnimationContainer clip) const {
        auto& step = root.Add<AnimationStep>();
        step._animation = std::move(clip);
        return step;
    }

    Step& Together(std::vector<Ref<Step>> steps) const {
        auto& step = root.Add<ParallelStep>();
        step._steps = std::move(steps);
        return step;
    }

    Step& Say(std::vector<Speech> lines, bool closes) const {
        auto& step = root.Add<SimpleMonologueStep>();
        step._speeches = std::move(lines);
        step._destroyWindow = closes;
        return step;
    }

    StepMachine& Machine(std::vector<Ref<Step>> steps) const {
        auto& machine = root.Add<StepMachine>();
        machine._steps = std::move(steps);
        return machine;
    }
};

} // namespace

void BuildCompetitionsScene() {
    SceneObject& root = SceneObject::Create("Competitions");
    auto& scene = root.Add<CompetitionRewardSceneBootstrap>();

    auto& camera = root.AddChild("Camera").Add<engine::Camera>();
    camera._fieldOfView = 50;
    camera._clearColor = kit::palette::kSky;
    // From behind the audience, so that faces are lit.
    camera._sun.direction = engine::Normalized(Vec3(0.4f, -0.6f, 0.7f));
    camera._sun.ground = camera._sun.sky;
    Aim(camera.Node(), {-16, 20, -34}, {0, 3, 0});
    const stage::Cast cast = stage::Build(root, camera.Node());
    scene._camera = camera;
    scene._chest = cast.chest;

    const Script script{root.AddChild("Script"), camera.Node()};
    scene._diRoot = script.root;
    scene._step = script.root.Add<CompetitionsPlaceMonologueStep>();
    scene._step->_speech = Line("ui_host_place", "ui_host_hooray");
    scene._step->_template = BuildRewardCollection;

    scene._steps = script.Machine({
        script.Together({script.Fly({0, 5.5f, -17}, {0, 2.6f, 0}, 1.6f), script.Play(cast.bow)}),
        script.Say({Line("ui_host_welcome", "ui_host_go_on"), Line("ui_host_counted", "ui_host_show")}, false),
    });
    scene._rewardSteps = script.Machine({scene._step});
    scene._lastSteps = script.Machine({
        script.Play(cast.cheer),
        script.Say({Line("ui_host_chest", "ui_host_open")}, true),
        script.Fly({0, 6, -19}, {0, 1.5f, -6.5f}, 0.7f),
    });
}
