/*
 * Runs Dear ImGui inside a UI box. RunPass creates the context on its first call, feeds it
 * touches, mouse, keys and typed text, then lets the caller's function draw in one window of the
 * box's size; the controls report back through Note, which builds the list that Controls returns.
 * Paint turns the draw data left by the last Render into triangles for the painter. ToLocal and
 * ToPoints convert between ImGui's points, with y down, and the engine's coordinates, with y up.
 */
#include "devtools/debug_menu/gui_surface.h"

#include <imgui.h>
#include "devtools/debug_menu/gui.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "engine/ui/painter.h"
#include "kit/palette.h"

namespace DebugMenu {

namespace {

namespace Input = engine::Input;
using engine::Key;

/// A phone is 540 points wide.
constexpr float kUnitsPerPoint = 2;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The engine's key code doubles as the index into KeysDown, so CreateContext and FeedInput must
// both go by this table. The letters serve ImGui's shortcuts for select all, copy, paste and cut.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},     {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},  {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},     {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter}, {ImGuiKey_Escape, Key::Escape},  {ImGuiKey_A, Key{'a'}},
    {ImGuiKey_C, Key{'c'}},       {ImGuiKey_V, Key{'v'}},          {ImGuiKey_X, Key{'x'}}};

// Keeps the pasted text alive, since ImGui receives only a bare pointer to it.
struct Clipboard {
    std::string text;
};

void Dress(ImGuiStyle& style) {
    using namespace kit::palette;
    const auto paint = [&](ImGuiCol part, Color color) { style.Colors[part] = {color.r, color.g, color.b, color.a}; };
    paint(ImGuiCol_WindowBg, kInk.Darker(0.35f).WithAlpha(0.96f));
    paint(ImGuiCol_FrameBg, kInk.Lighter(0.08f));
    paint(ImGuiCol_Button, kInform.Darker(0.2f));
    paint(ImGuiCol_ButtonHovered, kInform.Darker(0.1f));
    paint(ImGuiCol_ButtonActive, kInform);
    paint(ImGuiCol_ScrollbarBg, engine::kClear);
    paint(ImGuiCol_ScrollbarGrab, kMuted);
    style.WindowBorderSize = 0;
    style.WindowPadding = {14, 14};
    style.FramePadding = {10, 12};
    style.ItemSpacing = {8, 8};
    style.CellPadding = {4, 0};
    style.FrameRounding = style.ScrollbarRounding = 12;
    style.ScrollbarSize = 26;
}

Sprite BakeFont(ImFontAtlas& fonts, float size) {
    ImFontConfig config;
    config.SizePixels = size;
    config.OversampleH = config.OversampleV = 2;
    // ImGui asserts when a font file can't be loaded, so its presence is checked first and the
    // built-in font takes over.
    if (std::filesystem::exists(kFontFile)) {
        fonts.AddFontFromFileTTF(kFontFile, size, &config);
    } else {
        fonts.AddFontDefault(&config);
    }

    uint8_t* coverage = nullptr;
    Vec2i side;
    fonts.GetTexDataAsAlpha8(&coverage, &side.x, &side.y);
    engine::Bitmap bitmap(side);
    // The atlas has one byte of coverage per pixel; 128 becomes {128, 128, 128, 128}, which is
    // white premultiplied by its alpha.
    std::transform(coverage, coverage + side.x * side.y, bitmap.Data(),
                   [](uint8_t a) { return engine::Color32{a, a, a, a}; });
    return std::shared_ptr<engine::Texture>(std::make_shared<engine::BitmapTexture>(std::move(bitmap)));
}

} // namespace

GuiSurface::GuiSurface() : _context(nullptr, ImGui::DestroyContext) {}
GuiSurface::~GuiSurface() = default;

void GuiSurface::CreateContext(float fontSize) {
    _context.reset(ImGui::CreateContext());
    // ImGui makes a new context current only when there is none yet, so a second surface needs
    // this call.
    ImGui::SetCurrentContext(_context.get());
    Dress(ImGui::GetStyle());

    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    for (const auto& [name, key] : kKeys) io.KeyMap[name] = static_cast<int>(key);
    io.SetClipboardTextFn = [](void*, const char* text) { engine::Device::SetClipboard(text); };
    io.GetClipboardTextFn = [](void*) { return (Global<Clipboard>().text = engine::Device::Clipboard()).c_str(); };
    _font = BakeFont(*io.Fonts, fontSize);
}

void GuiSurface::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);

    const auto touches = Input::Touches();
    const auto finger =
        std::ranges::find_if(touches, [](const auto& touch) { return touch.fingerId < Input::kFirstGestureFinger; });
    const Vec2 pointer = ToPoints(finger != touches.end() ? finger->position : Input::MousePosition());
    io.MousePos = {pointer.x, pointer.y};
    // Only an entry in the touch list presses; without one the mouse position just moves the
    // pointer.
    io.MouseDown[0] = finger != touches.end() && !finger->IsOver();
    io.MouseWheel = Input::Wheel();
    Input::KeepWheelFromPinching();

    // WasPressed is there for a key that went down and up again between two passes, which IsHeld
    // alone would miss.
    for (const auto& [name, key] : kKeys)
        io.KeysDown[static_cast<int>(key)] = Input::IsHeld(key) || Input::WasPressed(key);
    io.KeyCtrl = Input::IsHeld(Key::Control);
    io.KeyShift = Input::IsHeld(Key::Shift);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

// `fontSize` matters only in the first pass, which bakes the font. The context must be current
// before the other ImGui calls, and the input must be in before NewFrame, which evaluates it.
void GuiSurface::RunPass(float fontSize, const std::function<void()>& draw) {
    if (!_context) CreateContext(fontSize);
    ImGui::SetCurrentContext(_context.get());
    // A box 1080 units wide gives ImGui 540 points.
    const Vec2 size = ActualSize() / kUnitsPerPoint;
    ImGui::GetIO().DisplaySize = {size.x, size.y};
    FeedInput();

    _controls.clear();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({size.x, size.y});
    ImGui::Begin("Overlay", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    Gui::BeginPass(*this);
    engine::Guarded(draw);
    ImGui::End();
    ImGui::Render();
}

void GuiSurface::Note(std::string_view text) {
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    // Visibility is judged by a square of one point at the middle, so a control scrolled partly
    // out still counts while its middle shows.
    const ImVec2 middle{(min.x + max.x) / 2, (min.y + max.y) / 2};
    const auto toScreen = [&](float x, float y) { return Vec2(Node().TransformPoint(Vec3(ToLocal({x, y}), 0))); };
    _controls.push_back({std::string(text),
                         {toScreen(min.x, max.y), toScreen(max.x, min.y)},
                         ImGui::IsRectVisible(middle, {middle.x + 1, middle.y + 1})});
}

Vec2 GuiSurface::ToLocal(Vec2 point) {
    // The point (10, 20) lies 20 units right of the upper left corner and 40 below it.
    return LocalRect().At(ui::anchor::kTopLeft) + Vec2(point.x, -point.y) * kUnitsPerPoint;
}

Vec2 GuiSurface::ToPoints(Vec2 screen) {
    const Vec2 fromCorner = Vec2(Node().InverseTransformPoint(Vec3(screen, 0))) - ToLocal({});
    return Vec2(fromCorner.x, -fromCorner.y) / kUnitsPerPoint;
}

void GuiSurface::Paint(ui::Painter& painter) {
    if (!_context) return;
    ImGui::SetCurrentContext(_context.get());
    const ImDrawData* frame = ImGui::GetDrawData();
    if (!frame) return;

    const Vec2 corner = ToLocal({});
    const auto toLocal = [corner](float x, float y) { return corner + Vec2(x, -y) * kUnitsPerPoint; };
    const auto toScreen = [&](float x, float y) { return Vec2(Node().TransformPoint(Vec3(toLocal(x, y), 0))); };
    for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
        // Indices count from the list's first vertex, so the commands of a list share one set of
        // points.
        std::vector<ui::Painter::Point> points;
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            points.push_back({toLocal(vertex.pos.x, vertex.pos.y),
                              {vertex.uv.x, 1 - vertex.uv.y},
                              std::bit_cast<engine::Color32>(vertex.col)});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            // ClipRect holds left, top, right and bottom in x, y, z and w; with y turned over, the
            // lower left corner is (x, w) and the upper right (z, y).
            painter.state.clip = {toScreen(clip.x, clip.w), toScreen(clip.z, clip.y)};
            painter.Triangles(points, std::vector<int>(first, first + command.ElemCount), _font);
        }
    }
}

} // namespace DebugMenu
