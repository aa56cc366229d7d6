/*
 * Checks the way of a purchase from the store through the game server to its confirmation. Till
 * only counts orders and notes confirmed receipts, so the tests deliver receipts themselves with
 * ProcessPurchase. With an order open, the receipt answers it; without one it is a leftover, which
 * waits for the shop's goods and offers to load or goes to its registered owner. A purchase is
 * confirmed to the store only when the server's answer shows that it knows the receipt.
 */
#include "services/analytics/attribution_analytics.h"
#include "services/purchases/external_purchaser.h"
#include "services/purchases/store_purchaser.h"
#include "services/services_test.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"

namespace {

using engine::StoreProduct;
using testing::ElementsAre;
using testing::IsEmpty;

struct Till : engine::Store {
    void InitiatePurchase(const StoreProduct&) override { ++orders; }
    void ConfirmPendingPurchase(const StoreProduct& purchase) override { confirmed.push_back(purchase.receipt); }

    int orders = 0;
    std::vector<std::string> confirmed;
};

// Joins the fields of a sale into one line. It reads the signature without a check, so a sale has
// to carry one.
struct Ledger : engine::Attribution {
    void ReportTransaction(const Transaction& sale) override {
        sales.push_back(Format("{0} {1} {2} {3} {4}", sale.productId, sale.unitPrice, sale.currencyCode, sale.receipt,
                               *sale.signature));
    }
    std::vector<std::string> sales;
};

class Purchases : public ServicesTest {
protected:
    // The members are already built when this body runs, so the store is registered before it
    // learns its products. "gone" is the one marked unavailable.
    Purchases() {
        engine::InstallSdk<engine::Store>(till);
        // The pack is priced in Ghanaian cedis, for which the table of symbols has none.
        store->OnInitialized({Gems(), {"pack", "pack", 2, "GHS", true}, {"gone", "gone", 1, "USD", false}});
    }

    static StoreProduct Gems(std::string receipt = {}) {
        return {"gems", "gems", 4.99, "EUR", true, std::move(receipt)};
    }

    // The shop has gems as an ordinary good and "pack" as the price of an offer. TakeSent discards
    // the two fetches, so later checks of the labels see only what follows.
    void LoadShop() {
        server.Answer("getPriceList",
                      R"({"goods":[{"name":"gems","items":[{"type":"r","resource":"diamond","count":5}]}]})");
        server.Answer("getOffers",
                      R"({"offers":[{"offerId":3,"mainView":1,"price":{"SKU":"pack","googlePlayName":"pack"}}]})");
        Await(market->Update());
        Await(offers->Update());
        server.TakeSent();
    }

    // Order matters: the purchaser is built from the container, which must already hold the store,
    // market and offers declared above it.
    std::shared_ptr<Till> till = std::make_shared<Till>();
    std::shared_ptr<StorePurchaser> store = context->Register(std::make_shared<StorePurchaser>());
    std::shared_ptr<MarketManager> market = context->Register(server.Make<MarketManager>());
    std::shared_ptr<OffersManager> offers = context->Register(server.Make<OffersManager>());
    std::shared_ptr<ExternalPurchaser> purchaser = container.Instantiate<ExternalPurchaser>();
};

TEST_F(Purchases, PricesAndMisuse) {
    // Product ids match whatever their case. An unavailable product has no price to show and gives
    // "0.00".
    EXPECT_EQ(store->GetLocalizedPrice("GEMS").ToString(), "4.99€");
    EXPECT_EQ(store->GetLocalizedPrice("pack").ToString(), "2.00GHS");
    EXPECT_EQ(store->GetLocalizedPrice("gone").ToString(), "0.00");

    EXPECT_FALSE(Await(purchaser->Purchase("gone")).StoreSuccess);
    EXPECT_EQ(log.TakeErrors("There is no Product with id gone"), 1);
    // The constructor has already initialised this store, so Init is refused. A new store that was
    // never initialised gives an empty receipt and an error instead.
    EXPECT_THROW(store->Init({}), InvalidOperationError);
    EXPECT_EQ(Await(std::make_shared<StorePurchaser>()->Purchase("gems")), "");
    EXPECT_EQ(log.TakeErrors("Cannot Buy before Init"), 1);
}

TEST_F(Purchases, OnlyTheReceiptThatTheServerKnowsIsConfirmed) {
    const auto buy = [&](std::string receipt) {
        // The order has to be open before the receipt arrives, or the receipt would be handled as
        // a leftover.
        const auto purchase = purchaser->Purchase("gems");
        store->ProcessPurchase(Gems(receipt));
        return Await(purchase);
    };
    server.Refuse("purchaseItem");
    EXPECT_FALSE(buy("refused").Success());
    server.Answer("purchaseItem", "{}");
    EXPECT_TRUE(buy("credited").Success());
    // A used receipt fails for the buyer but is still confirmed, because the server has it on
    // record. The plain refusal above leaves its purchase unconfirmed.
    server.Refuse("purchaseItem", "ERR_MARKET_USED_RECEIPT");
    EXPECT_FALSE(buy("used").Success());

    EXPECT_THAT(till->confirmed, ElementsAre("credited", "used"));
    EXPECT_EQ(TakeReports().back(), R"(finishExternalPurchase {"sku":"gems","store":true,"gameBackend":false})");
}

TEST_F(Purchases, ASecondOrderWaitsForTheFirstAndACancelledOneStaysOpen) {
    CancellationSource leaving;
    const auto first = store->Purchase("gems", leaving.Token());
    const auto second = store->Purchase("gems");
    const auto third = store->Purchase("gems");
    // Cancelling frees the caller with an empty receipt, but the order is still open at the store,
    // so the second has not reached the till.
    leaving.Cancel();
    EXPECT_EQ(first.Result(), "");
    EXPECT_EQ(till->orders, 1);

    // This receipt closes the cancelled order and lets the second one through. Only one order may
    // wait, so the third fails.
    store->ProcessPurchase(Gems("first"));
    EXPECT_EQ(till->orders, 2);
    EXPECT_THROW(third.Result(), InvalidOperationError);
    store->OnPurchaseFailed(Gems(), engine::PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(second.Result(), "");
    EXPECT_EQ(log.TakeErrors("FAIL. Product: 'gems', PurchaseFailureReason: UserCancelled"), 1);
}

TEST_F(Purchases, ALeftoverPurchaseWaitsForTheShopAndGoesToItsOfferUnlessItsOwnerGrantsIt) {
    server.Answer("purchaseOffer", "{}");
    purchaser->LeaveToTheirOwner({"CristalsSet1"});
    // Neither receipt answers an order. "cristalsset1" matches its owner's "CristalsSet1" despite
    // the case, and nothing is sent while the shop is not loaded.
    store->ProcessPurchase({.id = "pack", .receipt = "old"});
    store->ProcessPurchase({.id = "cristalsset1", .receipt = "the owner's"});
    Run(2);
    EXPECT_THAT(server.TakeLabels(), IsEmpty());

    LoadShop();
    Run(1);
    // "pack" is the SKU of an offer, so it is not claimed as an ordinary item. The owner's
    // purchase remains pending for the owner to grant.
    EXPECT_THAT(server.TakeLabels(), testing::Not(testing::Contains("purchaseItem")));
    EXPECT_THAT(till->confirmed, ElementsAre("old"));
    EXPECT_THAT(TakeReports(), ElementsAre(R"(finishNonRequestedExternalPurchase {"sku":"pack","result":"Success"})"));
    ASSERT_EQ(store->PendingPurchases().size(), 1);
    EXPECT_EQ(store->PendingPurchases().front().receipt, "the owner's");
}

TEST_F(Purchases, ALeftoverPurchaseOfAnotherOwnerIsReportedOnceItsOwnerHasSettledIt) {
    const Promise<ReceiptValidationResult> granted, confirmed;
    std::vector<std::string> asked;
    // The owner is asked once per receipt and answers through a promise, so the test decides when
    // each purchase is settled.
    purchaser->LeaveToTheirOwner({"CristalsSet1"}, [&](std::string sku, std::string receipt) {
        asked.push_back(sku + " " + receipt);
        return (receipt == "new" ? granted : confirmed).GetTask();
    });
    store->ProcessPurchase({.id = "cristalsset1", .receipt = "new"});
    store->ProcessPurchase({.id = "CristalsSet1", .receipt = "seen"});
    Run(1);
    EXPECT_THAT(asked, ElementsAre("cristalsset1 new", "CristalsSet1 seen"));
    EXPECT_THAT(TakeReports(), IsEmpty());

    // Settled in the reverse of the order asked: reports follow the settling and keep the spelling
    // the store used. The server is not asked at all.
    confirmed.Set(ReceiptValidationResult::AlreadyPurchased);
    granted.Set(ReceiptValidationResult::Success);
    EXPECT_THAT(TakeReports(),
                ElementsAre(R"(finishNonRequestedExternalPurchase {"sku":"CristalsSet1","result":"AlreadyPurchased"})",
                            R"(finishNonRequestedExternalPurchase {"sku":"cristalsset1","result":"Success"})"));
    EXPECT_THAT(server.TakeLabels(), IsEmpty());
}

TEST_F(Purchases, DisposalEndsTheWaitForTheShop) {
    store->ProcessPurchase(Gems("old"));
    // The leftover is still waiting here; after disposal the loaded shop must not wake it.
    purchaser->Dispose();
    LoadShop();
    Run(2);
    EXPECT_THAT(server.TakeLabels(), IsEmpty());
}

TEST_F(Purchases, AttributionReportsWellFormedReceiptsOnce) {
    const auto ledger = std::make_shared<Ledger>();
    engine::InstallSdk<engine::Attribution>(ledger);
    auto& attribution = SceneObject::Create().Add<AttributionAnalytics>();
    attribution.Init(store->OnProcessPurchase());
    // The second Init must not subscribe again, or the valid receipt below would be reported
    // twice.
    attribution.Init(store->OnProcessPurchase());

    // Payload is itself JSON text inside the JSON. Only the last receipt has both json and
    // signature within it, so it alone becomes a sale.
    for (const char* receipt :
         {"junk", R"({"Payload":"{}"})", R"({"Payload":"{\"json\":\"data\",\"signature\":\"seal\"}"})"}) {
        store->ProcessPurchase(Gems(receipt));
    }
    EXPECT_THAT(ledger->sales, ElementsAre("gems 4.99 EUR data seal"));
    EXPECT_EQ(log.Count("The receipt has no text"), 1);
}

} // namespace
