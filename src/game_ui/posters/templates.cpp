/*
 * Builds the posters window: a title screen, four posters in a column at the bottom, and a status
 * row with a loading pill and a hidden skip button. Each poster joins window._posters through the
 * same helper, so that list follows the order of the build calls. The goods and craft posters also
 * get a component that keeps references to the icons drawn here, while the two tip posters stay
 * plain widgets.
 */
#include "game_ui/posters/templates.h"

#include "game_ui/posters/localized_scene_object.h"
#include "game_ui/posters/posters_window.h"
#include "game_ui/posters/resources_poster.h"
#include "windows/framework/dressing.h"

namespace {

using kit::Tone;

// The caller adds one motto per language, so they all exist in the column at once and the tag is
// what tells them apart.
void Motto(ui::Box& column, SystemLanguage language, const char* text) {
    kit::OverScene(kit::Heading(column).SetText(text)).Node().Add<LocalizedSceneObject>()._language = language;
}

/// The panel that a poster's tip goes on.
ui::Image& Poster(PostersWindow& window, ui::Box& holder, const char* titleKey) {
    auto& panel = kit::Panel(holder);
    window._posters.emplace_back(panel.Node());
    kit::Heading(panel, titleKey);
    return panel;
}

void BuildGoodsPoster(PostersWindow& window, ui::Box& holder) {
    auto& panel = Poster(window, holder, "ui_poster_goods");
    auto& poster = panel.Node().Add<RandomPoster>();
    auto& row = kit::CenteredRow(panel, kit::kGap);
    // These five icons are what the poster shows until the goods are known, and they fix how many
    // slots the component has.
    for (const char* icon : {"🌾", "🍞", "🪵", "⚙️", "🧪"})
        poster._icons.emplace_back(kit::Icon(kit::Card(row), icon, 100));
}

CraftPosterIngredient& BuildIngredient(ui::Box& row, Sprite icon, int amount) {
    auto& card = kit::Card(row);
    auto& slot = card.Node().Add<CraftPosterIngredient>();
    slot._icon = kit::Icon(card, std::move(icon), 110);
    // Zero has no badge. The empty entry keeps index and number equal, so _numbers[1] is the badge
    // that reads 1.
    slot._numbers.emplace_back();
    for (int number = 1; number <= 9; ++number) {
        auto& badge = kit::Badge(card).SetColor(kit::palette::kInform);
        kit::OnDark(kit::Caption(badge, ToText(number)));
        // All nine badges are made but one at most is active: an amount of 2 leaves _numbers[2] on
        // and the other eight off. An amount outside 1 to 9 would show no badge.
        badge.SetActive(number == amount);
        slot._numbers.emplace_back(badge.Node());
    }
    return slot;
}

void BuildCraftPoster(PostersWindow& window, ui::Box& holder) {
    auto& panel = Poster(window, holder, "ui_poster_craft");
    auto& poster = panel.Node().Add<CraftPoster>();
    auto& row = kit::CenteredRow(panel, kit::kGap);
    // The slots are handed over from left to right. The plus and the arrow are decoration that the
    // component holds no reference to.
    poster._ingredients.emplace_back(BuildIngredient(row, "🌾", 2));
    kit::Icon(row, kit::icons::kPlus, 44).SetColor(kit::palette::kMuted);
    poster._ingredients.emplace_back(BuildIngredient(row, "🥛", 1));
    kit::Icon(row, kit::icons::kArrow, kit::kSmallIcon).SetColor(kit::palette::kMuted);
    poster._result = kit::Icon(kit::Card(row), "🍞", 110);
}

// Adds no component of its own, so the icon and text stay as they are built here.
void BuildTipPoster(PostersWindow& window, ui::Box& holder, Sprite icon, const char* titleKey, const char* textKey) {
    auto& row = kit::Row(Poster(window, holder, titleKey), 36);
    kit::Icon(row, std::move(icon), 150);
    kit::Paragraph(row, textKey).Left().Grow();
}

void BuildPostersWindow(PostersWindow& window) {
    window._screenOverlap = true;
    auto& screen = dress::Overlay(window, order::kPoster);
    // Goes in before the column, so that the posters lie over the town.
    posters::TitleScreen(screen);

    auto& bottom = kit::Column(screen).Width(920).Pin(kit::anchor::kBottom, {0, 40});
    BuildGoodsPoster(window, bottom);
    BuildCraftPoster(window, bottom);
    BuildTipPoster(window, bottom, "🐉", "ui_poster_dragons", "ui_poster_dragons_text");
    BuildTipPoster(window, bottom, "🏆", "ui_poster_contests", "ui_poster_contests_text");

    auto& status = kit::CenteredRow(bottom, kit::kGap).Height(140);
    auto& loading = kit::Pill(status, Tone::Night).Padding({20, 16, 36, 16});
    kit::Spinner(loading, kit::palette::kOnDark, 56);
    kit::OnDark(kit::Label(loading, "ui_poster_loading"));
    window._skip = kit::Button(status, Tone::Inform, "ui_poster_skip").Hidden();
    // This is the node of the button above, so switching it shows or hides the button itself.
    window._skipRoot = window._skip->Node();
    window._duration = 1.5f;
}

const WindowTemplate<PostersWindow> kPosters(BuildPostersWindow);

} // namespace

ui::Box& posters::TitleScreen(ui::Parent parent) {
    auto& screen = kit::Wallpaper(parent, kit::palette::kSky).Clip();
    kit::Picture(screen, "art/posters/town.svg").Fill().SetSkin({});

    auto& heading = kit::Column(screen, 0).Anchors({0, 0.86f}, {1, 0.86f});
    kit::OverScene(kit::Logo(heading, "Quorvane"));
    Motto(heading, SystemLanguage::English, "Build. Craft. Trade.");
    Motto(heading, SystemLanguage::Spanish, "Construye. Fabrica. Comercia.");
    return screen;
}
