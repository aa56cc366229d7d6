/*
 * Examines a folder's windows in several screen shapes and languages. The constructor notes the
 * type of each listed window as unseen, and Examine strikes one off, lets it settle, photographs
 * it and reports missing translations and buttons out of reach. ApplyVariant sets the size and
 * language and must be called by the test, as neither of the others does so.
 */
#include "support/gallery.h"

#include <cstdlib>
#include <regex>

#include "engine/core/type_name.h"
#include "engine/platform/localization.h"
#include "engine/platform/screen.h"
#include "services/settings/settings_data.h"
#include "support/shown_widgets.h"

using namespace engine;

namespace {

/// Long frames keep the gallery cheap; nothing in it depends on their length.
constexpr double kLongFrameSeconds = 0.05;

/// Words given to a label in place of a key stay the same in every language.
bool LacksTranslation(const ui::Text& text) {
    // Three letters in a row make a word, so "x5" or "12" needs no translation but "Play" does.
    static const std::regex kWord("[a-zA-Z]{3}");
    return std::regex_search(text.Key(), kWord) && !Localization::Find(text.Key());
}

/// Such as the face of a card that is only on show, and waits for its turn beyond the screen's edge.
bool IsDecoration(const ui::Box& button) {
    // Climbs from the button itself to the root; one box whose group lets touches through is
    // enough.
    for (const SceneObject* holder = &button.Node(); holder; holder = holder->Parent()) {
        if (const ui::Box* box = ui::Box::On(*holder); box && !box->GroupBlocksTouches()) return true;
    }
    return false;
}

bool CanBeBroughtOnScreen(ui::Box& button) {
    // Lists can be nested, so each one around the button is scrolled before its place is measured.
    for (SceneObject* holder = button.Node().Parent(); holder; holder = holder->Parent()) {
        if (const auto list = holder->Get<ui::ScrollView>()) list->Reveal(button);
    }
    // Begins a little outside the screen, so that a corner rounded to -0.5 still passes.
    const Rect screen{Vec2(-1), Screen::Size() + 1.f}, area = button.ScreenRect();
    // A backdrop may be larger than the screen.
    if (area.Contains(Screen::Size() / 2.f) && button.GetStyle().floating) return true;
    return screen.Contains(area.At({0, 0})) && screen.Contains(area.At({1, 1}));
}

} // namespace

const std::vector<Gallery::Variant>& Gallery::Variants() {
    static const std::vector<Variant> kVariants = {{"TallEnglish", {540, 1260}, SystemLanguage::English},
                                                   {"TallSpanish", {540, 1260}, SystemLanguage::Spanish},
                                                   {"ShortEnglish", {540, 960}, SystemLanguage::English},
                                                   {"ShortSpanish", {540, 960}, SystemLanguage::Spanish}};
    return kVariants;
}

Gallery::Gallery(JourneyTest& test, Variant variant, std::string_view folder)
    : _test(test), _variant(std::move(variant)) {
    for (const std::string& path : TemplateLibrary::List(folder))
        _unseen.insert(FullTypeName(TemplateLibrary::Load(path).Type()));
    EXPECT_FALSE(_unseen.empty()) << "No window is listed in " << folder;
}

void Gallery::ApplyVariant() const {
    Screen::Resize(_variant.pixels);
    _test.Service<LanguageData>()->SetValue(_variant.language);
}

void Gallery::Examine(Ref<Component> window, double settleSeconds) {
    if (!window) throw std::runtime_error("The window to examine is not open");
    // Through the reference, typeid gives the window's actual class, which is the name the
    // constructor noted.
    const Component& opened = *window;
    const std::string name = FullTypeName(typeid(opened));
    // Struck off before the checks, so a window that fails them still counts as seen.
    _unseen.erase(name);
    _test.Run(settleSeconds, kLongFrameSeconds);
    ASSERT_TRUE(window) << name << " has closed by itself";

    // Taken before the buttons are checked, since that check scrolls the lists.
    Photograph(name);
    ExpectLegibleTexts(name);
    for (const auto& box : ShownBoxes()) {
        // The boxes of whatever else is on the screen are not this window's concern.
        if (!box->Node().IsWithin(window->Node())) continue;
        if (const auto text = box.As<ui::Text>(); text && LacksTranslation(*text))
            ADD_FAILURE() << name << ": \"" << text->Key() << "\" has no translation";
        if (box.As<ui::Control>() && !IsDecoration(*box) && !CanBeBroughtOnScreen(*box))
            ADD_FAILURE() << name << ": the button \"" << box->Node().Name() << "\" is off the screen";
    }
}

void Gallery::Photograph(const std::string& name) const {
    // The first variant is always photographed, the others only when the environment variable is
    // set, each in a folder of its own so that equal window names do not collide.
    if (_variant.name == Variants().front().name) {
        _test.Screenshot("gallery/" + name);
    } else if (std::getenv("QUORVANE_GALLERY_ALL")) {
        _test.Screenshot("gallery/" + _variant.name + "/" + name);
    }
}
