/*
 * Checks that a transmutation offer shows its gem amounts readably, from fractions up to values
 * beyond 64 bits. The view is assembled by hand from buttons and texts, then filled through Init
 * once per case, so each case also overwrites the last one's texts.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_ui/offers/offer_display.h"
#include "support/engine_test.h"

namespace {

using Offer = OffersManager::Offer;

class OfferViews : public EngineTest {
public:
    OfferViews() {
        // Every part is attached here, before the test first calls Init.
        SceneObject& root = view.Node();
        view._hide = root.AddChild("Close").Add<ui::Button>();
        view._purchase = root.AddChild("Buy").Add<ui::Button>();
        view._iapInfo = root.AddChild("Store").Add<IAPButton>();
        view._iapInfo->_root = view._iapInfo->Node();
        view._beforeAmount = root.AddChild("Before").Add<ui::Text>();
        view._afterAmount = root.AddChild("After").Add<ui::Text>();
        auto& sentence = root.AddChild("Sentence").Add<ui::Text>();
        // The third argument is the pattern with a place for each amount.
        view._beforeAndAfterAmount = LocalizedTextArgs::On(sentence, "ui_offer_transmutation_text", "{0} into {1}");
    }

    TransmutationOfferDisplay& view = SceneObject::Create("Transmutation").Add<TransmutationOfferDisplay>();
};

TEST_F(OfferViews, ATransmutationReadsItsGemsHoweverManyThereAre) {
    const struct {
        float before, after;
        std::string_view shownBefore, shownAfter;
    } cases[] = {
        {2.5f, 3.5f, "2", "4"},
        {3e9f, 6e9f, "3000000000", "6000000000"},
        {1e30f, 2e30f, "1.00AF", "2.00AF"},
    };
    for (const auto& [before, after, shownBefore, shownAfter] : cases) {
        const Offer offer{.Resources = {{"diamond", after}}, .InternalPrice = {{"diamond", before}}};
        view.Init(offer, [](Offer) {}, [] {});
        EXPECT_EQ(view._beforeAmount->GetText(), shownBefore) << before;
        EXPECT_EQ(view._afterAmount->GetText(), shownAfter) << after;
        const std::string sentence = view._beforeAndAfterAmount->TextComponent().GetText();
        // Only the amounts are looked for, so the sentence's wording is free to change.
        EXPECT_NE(sentence.find(shownBefore), sentence.npos) << sentence;
        EXPECT_NE(sentence.find(shownAfter), sentence.npos) << sentence;
    }
}

} // namespace
