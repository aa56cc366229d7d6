/*
 * Buys goods on a local server while an interference rewrites two kinds of notice on their way to
 * the client, then buys again without it, to show that an unreadable row or notice costs no more
 * than itself.
 */
#include "standins/server/served_test.h"

namespace {

using enum CurrencyType;
using Send = standins::LocalServer::Send;

using ServedPushes = ServedTest;

TEST_F(ServedPushes, GoodsBoughtShowAtOnceThoughTheirNoticeHoldsARowOfALaterServer) {
    auto& ann = Join("ann");
    AddMoney(ann, 100, diamond);
    const float wood = ann.Stock(kWood);
    const float gems = ann.Money().diamond;
    server->SetInterference([](std::string text, Send send) {
        Json message = Json::Parse(text);
        const Json* action = message.Find("action");
        Json* data = message.FindIgnoringCase("data");
        if (action && data && action->AsString() == "noticeWarehouseChanged") {
            auto& items = data->FindIgnoringCase("items")->Items();
            // The strange row goes in first and has an object where the client reads a number as
            // the amount, so the real rows must be read past it.
            items.insert(items.begin(), Json::Parse(R"({"itemId":21,"amount":{"base":5,"bonus":2}})"));
        } else if (action && data && action->AsString() == "noticeWalletChanged") {
            *data = Json::Parse(R"({"wallet":"in a later form"})");
        }
        send(message.Dump());
    });

    EXPECT_TRUE(Await(ann.resourcesMarket->InstantPurchase(kWood, 10)));
    Settle();
    EXPECT_EQ(ann.Stock(kWood), wood + 10);
    EXPECT_EQ(log.Count(R"(The push "noticeWarehouseChanged" leaves out its items, row 1, which cannot be read)"), 1);
    // A notice with nothing to read is dropped, and the next one is heard.
    EXPECT_EQ(ann.Money().diamond, gems);
    EXPECT_EQ(log.Count(R"(The push "noticeWalletChanged" cannot be read)"), 1);

    server->SetInterference(nullptr);
    EXPECT_TRUE(Await(ann.resourcesMarket->InstantPurchase(kWood, 10)));
    Settle();
    EXPECT_EQ(ann.Stock(kWood), wood + 20);
    // The client sees its gems fall only now. The notice of the first payment was dropped, so
    // until this purchase it went on showing the old sum.
    EXPECT_LT(ann.Money().diamond, gems);
}

} // namespace
