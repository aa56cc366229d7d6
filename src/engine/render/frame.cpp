/*
 * Keeps a shared list of passes and draws them in order onto a cleared screen. Adding and removing
 * just edit the list; Passes drops null entries and sorts when asked, and Capture draws a frame
 * before reading it back.
 */
#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"

namespace engine::Frame {
namespace {

struct PassList : std::vector<Ref<IDrawPass>> {};

} // namespace

void Add(Ref<IDrawPass> pass) {
    Global<PassList>().push_back(std::move(pass));
}

void Remove(Ref<IDrawPass> pass) {
    std::erase(Global<PassList>(), pass);
}

const std::vector<Ref<IDrawPass>>& Passes() {
    auto& passes = Global<PassList>();
    const auto order = [](const Ref<IDrawPass>& pass) { return pass->DrawOrder(); };
    // Must come first, as the sort calls into each pass.
    std::erase(passes, nullptr);
    if (!std::ranges::is_sorted(passes, {}, order)) std::ranges::stable_sort(passes, {}, order);
    return passes;
}

void Draw() {
    Counters() = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // Clearing heeds both the scissor and the depth mask, so neither may be left over from earlier
    // drawing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.11f, 0.13f, 0.19f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const auto& passes = Passes();
    // By index, since a pass that adds another while drawing may reallocate the vector.
    for (size_t i = 0; i < passes.size(); ++i) Guarded([&] { passes[i]->Draw(); });
}

Bitmap Capture() {
    Draw();
    Bitmap picture({Screen::Width(), Screen::Height()});
    glReadPixels(0, 0, Screen::Width(), Screen::Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    std::for_each_n(picture.Data(), Screen::Width() * Screen::Height(), [](Color32& pixel) { pixel.a = 255; });
    // OpenGL hands over the bottom row first.
    picture.FlipVertically();
    return picture;
}

Statistics& Counters() {
    return Global<Statistics>();
}

} // namespace engine::Frame
