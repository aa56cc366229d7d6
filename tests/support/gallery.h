#pragma once

#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/system_language.h"
#include "support/journey_test.h"

/// Examines the windows of one registry in one shape of screen and one language, and notices those left out.
class Gallery {
public:
    struct Variant {
        std::string name;
        Vec2i pixels;
        SystemLanguage language;
        friend void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }
    };

    /// The first is always photographed, and the others when QUORVANE_GALLERY_ALL is set.
    static const std::vector<Variant>& Variants();

    /// `folder` is the registry's, in the template library.
    Gallery(JourneyTest& test, Variant variant, std::string_view folder);

    /// Call it once the game runs.
    void ApplyVariant() const;
    /// Lets the window settle, saves shots/gallery/<namespace>.<Class>.png, and fails the test for an illegible or
    /// untranslated text and for a button that cannot be brought onto the screen.
    void Examine(Ref<Component> window, double settleSeconds);
    /// The registry's windows that have not been examined.
    const std::set<std::string>& Unseen() const { return _unseen; }

private:
    void Photograph(const std::string& name) const;

    JourneyTest& _test;
    Variant _variant;
    std::set<std::string> _unseen;
};
