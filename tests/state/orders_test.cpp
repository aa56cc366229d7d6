/*
 * Runs the orders manager against a scripted server and checks which orders its queues show and
 * which events it raises. The fixture scripts two reads, one for ordinary queues and one for
 * contest queues, and loads them before a test body starts. A test then decides how the server
 * treats a request (answer, refuse, ignore or a reply by hand), calls the manager, and reads the
 * result back through Queue and the shared event list. Replies have to be scripted before the call
 * that needs them, and pushes can arrive between a request and its reply.
 */
#include "state/orders/orders_manager.h"
#include "support/managers_test.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

/// Building 5 has queue 1 with order 100; building 6 has an empty contest queue 2.
class OrderQueues : public ManagersTest {
public:
    OrderQueues() {
        ListOrder(100);
        server.Answer("contestGetOrders", R"({"queues":[{"queueId":2,"buildingId":6}]})");
        Await(orders->Update());
        // Discards the requests of the first load. The watchers are added after that load too, so
        // a test sees just the requests and events it causes itself.
        server.TakeSent();
        Watch(orders->OrderCreated(), "created");
        Watch(orders->PostPenaltyOrderCreated(), "after penalty");
        Watch(orders->OrderShipped(), "shipped");
        Watch(orders->ContestOrderShipped(), "contest shipped");
        Watch(orders->Orders().UnitDestroyed(), "building gone");
    }

    static std::string OrderText(int orderId, int buildingId, int queueId) {
        return Format(R"({{"orderId":{0},"buildingId":{1},"queueId":{2}}})", orderId, buildingId, queueId);
    }

    // Both orders name queue 1 of building 5. The queue shows the first one listed, so order 999
    // must never surface in a test.
    void ListOrder(int orderId) {
        server.Answer("getOrders", Format(R"({{"orders":[{0},{1}],"queues":[{{"queueId":1,"buildingId":5}}]}})",
                                          OrderText(orderId, 5, 1), OrderText(999, 5, 1)));
    }

    QueueOrder Queue(int buildingId, int queueId) const {
        return orders->Orders()[buildingId]->Current()->Item(queueId)->Current();
    }

    std::shared_ptr<OrdersManager> orders = server.Make<OrdersManager>();
};

TEST_F(OrderQueues, ShippingEmptiesTheQueueForThePushThatFollows) {
    server.Refuse("shipOrder");
    EXPECT_FALSE(Await(orders->Ship(Queue(5, 1))));
    EXPECT_EQ(Queue(5, 1).OrderId(), 100);

    // Both in one frame, as they come off the socket.
    server.TakeSent();
    // The earlier TakeSent cleared the refused shipment, so at(0) is this one. Its reply has to
    // empty the queue before the push for order 200 is handled; emptying it later would wipe out
    // the new order.
    const auto shipping = orders->Ship(Queue(6, 2));
    server.Reply(server.TakeSent().at(0), "null");
    server.Push("noticeContestOrderCreated", OrderText(200, 6, 2));
    EXPECT_TRUE(Await(shipping));
    EXPECT_TRUE(Queue(6, 2).Info.value().IsContest());
    EXPECT_THAT(events, ElementsAre("shipped", "contest shipped", "created"));
}

TEST_F(OrderQueues, AnUnansweredShipmentCountsOnlyIfAReadShowsTheOrderGone) {
    const QueueOrder queue = Queue(5, 1);
    EXPECT_FALSE(Await(orders->Ship(queue)));
    server.Ignore("getOrders");
    EXPECT_FALSE(Await(orders->Ship(queue)));
    // Now the read lists 101 in place of 100, which proves the shipment. The refused contest read
    // does not matter, as the order belongs to an ordinary queue.
    ListOrder(101);
    server.Refuse("contestGetOrders");
    EXPECT_TRUE(Await(orders->Ship(queue)));
}

TEST_F(OrderQueues, AKindThatCannotBeReadKeepsTheQueuesShownOfIt) {
    for (const char* label : {"getOrders", "contestGetOrders"}) {
        server.Refuse(label);
        Await(orders->Update());
        EXPECT_EQ(Queue(5, 1).OrderId(), 100) << label;
        EXPECT_FALSE(Queue(6, 2).Info) << label;
        ListOrder(100);
        server.Answer("contestGetOrders", R"({"queues":[{"queueId":2,"buildingId":6}]})");
    }
    // Read, an empty kind empties its queues.
    server.Answer("contestGetOrders", "{}");
    Await(orders->Update());
    // Building 6 had a contest queue and nothing else, so the building goes along with it.
    EXPECT_FALSE(orders->Orders().ContainsKey(6));
    EXPECT_EQ(Queue(5, 1).OrderId(), 100);
}

TEST_F(OrderQueues, CancellingBlocksTheQueueUntilThePenaltyIsSkipped) {
    server.Answer("cancelOrder", Format(R"({{"penalty":{0}}})", kStartUnixMs + 60'000));
    EXPECT_TRUE(Await(orders->Cancel(Queue(5, 1))));
    const QueueOrder blocked = Queue(5, 1);
    EXPECT_TRUE(!blocked.Info && blocked.InPenalty(kStartUnixMs));
    server.Refuse("skipOrderPenalty");
    EXPECT_FALSE(Await(orders->SkipPenalty(blocked)));

    // The shifts add up: the pushes come after 69 and 71 seconds, while the penalty was set to end
    // at 60. Just one of the two raises "after penalty".
    for (const double seconds : {69, 2}) {
        wallClock.Shift(seconds);
        server.Push("noticeOrderCreated", OrderText(101, 5, 1));
    }
    EXPECT_THAT(events, ElementsAre("created", "after penalty", "created"));

    server.Answer("skipOrderPenalty");
    // The copy in blocked still carries the old penalty, so the result has to be read from the
    // queue again.
    EXPECT_TRUE(Await(orders->SkipPenalty(blocked)));
    EXPECT_EQ(Queue(5, 1).Penalty, 0);
    EXPECT_TRUE(Await(orders->SpeedUpPenalty(blocked)));
}

TEST_F(OrderQueues, AnOrderPushedWhileTheQueuesAreReadAgainIsKept) {
    server.Ignore("contestGetOrders");
    const auto reload = orders->Update();
    Step(2);
    // The ordinary queues are read, the contest's not yet, when the next order comes.
    server.Push("noticeOrderCreated", R"({"orderId":101,"buildingId":5,"queueId":1,"created":5})");
    const auto sent = server.TakeSent();
    const auto contest =
        std::ranges::find_if(sent, [](const auto& request) { return request.message.action == "contestGetOrders"; });
    ASSERT_NE(contest, sent.end());
    server.Reply(*contest, R"({"queues":[{"queueId":2,"buildingId":6}]})");
    Await(reload);
    // The ordinary read listed order 100 before 101 was pushed. Applying that older list at the
    // end of the reload must not put 100 back.
    EXPECT_EQ(Queue(5, 1).OrderId(), 101);
}

TEST_F(OrderQueues, PushesForUnknownQueuesShareOneQuietReload) {
    // Order id 0 means there is no order to show, so an unknown queue alone does not cause a
    // reload.
    server.Push("noticeOrderCreated", OrderText(0, 7, 3));
    EXPECT_THAT(server.TakeLabels(), IsEmpty());
    server.Push("noticeOrderCreated", OrderText(101, 7, 3));
    server.Push("noticeOrderCreated", OrderText(102, 7, 4));
    Step(3);
    EXPECT_THAT(server.TakeLabels(), ElementsAre("getOrders", "contestGetOrders"));
    EXPECT_THAT(TakeEvents(), ElementsAre("created", "created"));

    server.Answer("contestGetOrders", "{}");
    server.Push("noticeOrderCreated", OrderText(103, 7, 5));
    Step(3);
    // The reload for order 103 finds no contest queues, so building 6 goes before the pushed order
    // is reported.
    EXPECT_THAT(TakeEvents(), ElementsAre("building gone", "created"));

    orders->Clear();
    // Queue 1 of building 5 was known until Clear, yet a push for it now raises no "created".
    server.Push("noticeOrderCreated", OrderText(104, 5, 1));
    Step(3);
    EXPECT_THAT(events, ElementsAre("building gone"));
}

} // namespace
