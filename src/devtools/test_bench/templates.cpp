#include "devtools/forms/form.h"
#include "devtools/forms/status_line.h"
#include "devtools/level_designer/tsv_container.h"
#include "devtools/test_bench/big_int_test.h"
#include "devtools/test_bench/fps_meter.h"
#include "devtools/test_bench/probes.h"
#include "devtools/test_bench/web_socket_test.h"
#include "engine/render/camera.h"
#include "kit/shapes/shape_builder.h"

namespace form = devtools::form;
using kit::Tone;

namespace {

void AddSocket(ui::Box& sheet, std::string address) {
    auto& test = sheet.Node().Add<WebSocketTest>();
    auto& head = kit::Row(sheet);
    form::Value(head).SetText(address).Grow();
    test._uri = std::move(address);
    test._status = kit::Tag(head, Tone::Inform);
    test._restart = form::Button(head, Tone::Premium, "Restart");

    auto& input = kit::Row(sheet);
    test._field = form::Field(input, "Message").Width(0).Grow();
    test._field->SetText(R"({"action":"ping","id":"1"})");
    test._send = form::Button(input, Tone::Confirm, "Send");
    test._message = Template<ui::Text>(kit::List(kit::Well(sheet).Grow().Shrink()).Content(), [](ui::Text& line) {
        line.SetColor(kit::palette::kInk).Left().Markup(false).ShrinkFloor(1);
    });
}

void AddFrameRate(ui::Box& sheet) {
    auto& meter = sheet.Node().Add<Test::FPSMeter>();
    meter._averageFPSText = form::Value(form::Line(sheet, "Average FPS"));
    meter._highestFPSText = form::Value(form::Line(sheet, "Highest"));
    meter._lowersFPSText = form::Value(form::Line(sheet, "Lowest"));
}

/// The clones stand in the world, in the strip to the right of the sheets.
void AddPool(ui::Box& sheet) {
    constexpr int kMostClones = 20;
    auto& camera = SceneObject::Create("Camera").SetPosition({-15.5f, 9.5f, -20}).Add<engine::Camera>();
    camera._orthographic = true;
    camera._orthographicSize = 11;

    auto& test = SceneObject::Create("Pool").Add<Test::ObjectPoolTest>();
    test._pool._toClone = Template<Component>(test.Node(), [](Component& clone) {
        kit::AddModel(clone.Node(), kit::SharedMesh("Pool test", [](kit::ShapeBuilder& shape) {
                          shape.Sphere({}, 0.5f, kit::palette::kPremium);
                      }));
    });
    auto& slider = kit::Slider(form::Line(sheet, "Pool clones"));
    slider.Grow();
    slider.onValueChanged.Add(&test, [&test](float share) { test._count = RoundToInt(share * kMostClones); });
}

void AddSerialisers(ui::Box& sheet) {
    auto& scheme = sheet.Node().Add<Test::TestComponent>();
    auto& schemeLine = form::Line(sheet, "Scheme");
    form::Field(schemeLine, "Scheme JSON").Width(0).Grow().onValueChanged.Add(&scheme, [&scheme](std::string text) {
        scheme._json = std::move(text);
    });
    form::Button(schemeLine, Tone::Inform, "Test").SetListener(&scheme, &Test::TestComponent::Test);

    auto& numbers = sheet.Node().Add<Emberfold::BigIntTest>();
    auto& typeLine = form::Line(sheet, "Type name");
    form::Field(typeLine, "Pair JSON").Width(0).Grow().onValueChanged.Add(&numbers, [&numbers](std::string text) {
        numbers._s = std::move(text);
    });
    form::Button(typeLine, Tone::Inform, "Deserialize").SetListener(&numbers, &Emberfold::BigIntTest::Deserialize);
    form::Button(typeLine, Tone::Inform, "Test").SetListener(&numbers, &Emberfold::BigIntTest::Test);
    form::Button(form::Line(sheet, "Table asset"), Tone::Inform, "Test/TsvContainer")
        .Named("New table asset")
        .SetListener(&numbers, [] { devtools::ReportSaving("TsvContainer", &Emberfold::TsvContainer::Create); });
    kit::Caption(sheet, "The results go to the log.").Left();
}

} // namespace

void BuildSocketTestScene(std::string address) {
    auto& screen = form::Screen("Screen");
    auto& sheets = kit::Row(screen, 48).AlignChildren(ui::Align::Stretch).Padding({60, 60, 420, 150});
    AddSocket(form::Sheet(sheets, "Socket test").Width(0).Grow(), std::move(address));
    auto& probes = form::Sheet(sheets, "Probes").Width(1200).AlignSelf(ui::Align::Start);
    AddFrameRate(probes);
    AddPool(probes);
    AddSerialisers(probes);
    // Empty, for whoever needs a component to try something on.
    probes.Node().Add<Test::BuildTest>();
    probes.Node().Add<Test::ReflectionTest>();
    devtools::StatusLine::AddTo(screen);
}
