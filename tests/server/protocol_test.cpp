/*
 * Drives the client's side of the message protocol against a scripted server. A request goes out
 * with an id, may be repeated under that id, and ends with its first reply, a refusal, a timeout,
 * an unreadable answer or disposal, while pushes go by label to listeners. The count of lost
 * connections tells which of these ends raise an alarm. Further tests cover the send queue, where
 * Get leaves a text in place until it is confirmed, and the masking of credentials.
 */
#include "server/transport/credential_mask.h"
#include "server/transport/request_queue.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace {

using testing::ElementsAre, testing::MatchesRegex;

struct Listener : Object {
    void OnNumber(int number) { numbers.push_back(number); }
    std::vector<int> numbers;
};

class Protocol : public EngineTest {
public:
    // Sends under the one label "ask", without data. The flag says whether silence leads to a
    // repeat.
    template <class T = void>
    Task<Response<T>> Ask(bool repeatable) {
        return server.requester->Send<T>("ask", {}, 0, repeatable);
    }

    ScriptedServer server;
};

TEST_F(Protocol, AnUnansweredRequestIsRepeatedWordForWordAndThenGivesUp) {
    const auto request = Ask(true);
    // Three attempts of 7 seconds each end at 21, so the request is still open at 20.9 and over at
    // 21.1.
    Run(20.9);
    EXPECT_FALSE(request.IsDone());
    Run(0.2);

    const auto sent = server.TakeSent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_THAT(sent[0].text, MatchesRegex(R"(\{"action":"ask","id":"[0-9a-f-]{36}","data":null\})"));
    EXPECT_EQ(sent[2].text, sent[0].text);
    EXPECT_EQ(request.Result().ErrorText(), "Code: CLIENT_TIMEOUT, Message: No response on id: " + sent[0].message.id +
                                                " was received within 7000 milliseconds.");
    EXPECT_EQ(server.lostConnections, 1);

    // A request that may not be repeated times out after a single text and leaves the count of
    // lost connections as it was.
    EXPECT_TRUE(Await(Ask(false)).TimedOut());
    EXPECT_EQ(server.TakeSent().size(), 1u);
    EXPECT_EQ(server.lostConnections, 1);
}

TEST_F(Protocol, TheFirstReplyCountsHoweverLate) {
    const auto request = Ask<int>(true);
    // By now the request has gone out at 0 and at 7 seconds. Both texts carry the same id, so the
    // reply to the first ends the request and the 6 finds nobody waiting.
    Run(9);
    const auto sent = server.TakeSent();
    server.Reply(sent.at(0), "5");
    server.Reply(sent.at(1), "6");
    EXPECT_EQ(request.Result().Result, 5);

    server.Answer("ask", "8");
    const auto beforeStall = Ask<int>(false);
    // The stall is far longer than the limit of 7 seconds, yet the answer that came in meanwhile
    // wins over the timeout.
    Run(30, 30);
    EXPECT_EQ(beforeStall.Result().Result, 8);
    EXPECT_EQ(server.TakeSent().size(), 1u);
}

TEST_F(Protocol, ARefusalReachesTheCallerAndTheErrorSignalButNoListener) {
    Listener listener;
    std::vector<Error> errors;
    server.exchanger->AddListener<int>("ask", &listener, &Listener::OnNumber);
    server.exchanger->ErrorReceived().Add([&](const Error& error) { errors.push_back(error); });
    server.Refuse("ask", "ERR_X");

    // The request could be repeated, but a refusal is an answer and not silence: it ends the
    // request with one error, and the listener on the same label is not called.
    const auto response = Await(Ask<int>(true));
    EXPECT_FALSE(response.Success || response.TimedOut());
    EXPECT_THAT(errors, ElementsAre(response.Error));
    EXPECT_EQ(log.Count("ErrorMessage: Code: ERR_X, Message: No"), 1);
    EXPECT_TRUE(listener.numbers.empty());
}

TEST_F(Protocol, AReplyThatCannotBeReadEndsItsRequestAtOnceWithoutAnAlarm) {
    for (const bool repeatable : {false, true}) {
        // Null is no int, so it is as unreadable as the object. No step is run in this loop,
        // because the reply has to end the request within the call that delivers it.
        for (const char* data : {R"({"not":"a number"})", "null"}) {
            const auto request = Ask<int>(repeatable);
            const auto sent = server.TakeSent().at(0);
            server.Reply(sent, data);
            ASSERT_TRUE(request.IsDone()) << data;
            EXPECT_FALSE(request.Result().Success || request.Result().TimedOut());
            EXPECT_EQ(request.Result().Error->code, "CLIENT_UNREADABLE");
            // The request is over, so this good reply comes too late and must change nothing.
            server.Reply(sent, "3");
        }
    }
    Run(30);
    EXPECT_TRUE(server.TakeSent().empty());
    EXPECT_EQ(server.lostConnections, 0);
    EXPECT_EQ(log.Count(R"(The answer to "ask" cannot be read)"), 4);

    for (const char* text : {"null", "[1]", "{", R"({"error":5})"})
        EXPECT_THROW(server.Deliver(text), engine::JsonError);
    // Text that is no proper message throws out of Deliver, as above, whereas a well formed one
    // with an unknown action and id passes quietly. Null then counts as a real answer, because the
    // type asked for is optional.
    server.Deliver(R"({"action":"unheard","id":"unknown"})");
    server.Answer("ask", "null");
    const auto nothing = Await(Ask<std::optional<int>>(false));
    EXPECT_TRUE(nothing.Success && !nothing.Result);
}

struct Row {
    int n = 0;
    bool operator==(const Row&) const = default;
    JSON_FIELDS(Row, n)
};

struct Table {
    std::vector<Row> rows;
    std::optional<std::vector<Row>> more;
    int count = 0;
    JSON_FIELDS(Table, rows, more, count)
};

TEST_F(Protocol, ARowThatCannotBeReadIsLeftOutAndNamedAndTheOthersAreRead) {
    server.Answer("ask", R"([{"n":1},{"n":"two"},{"n":3},5])");
    const auto list = Await(Ask<std::vector<Row>>(true));
    ASSERT_TRUE(list.Success);
    // The log numbers rows from 1. Row 2 fails in its field n, which is named, while row 4 is a
    // bare 5 and has no field to name.
    EXPECT_THAT(list.Result, ElementsAre(Row{1}, Row{3}));
    EXPECT_EQ(log.Count(R"(The answer to "ask" leaves out its row 2, which cannot be read: n: )"), 1);
    EXPECT_EQ(log.Count(R"(The answer to "ask" leaves out its row 4, which cannot be read)"), 1);

    server.Answer("ask", R"({"rows":[{"n":[]},{"n":2}],"more":[{"n":"x"}],"count":2})");
    const auto table = Await(Ask<Table>(true));
    ASSERT_TRUE(table.Success);
    EXPECT_THAT(table.Result.rows, ElementsAre(Row{2}));
    // The list was sent, though its one row is lost, so it is present and empty rather than
    // missing.
    EXPECT_THAT(table.Result.more, testing::Optional(testing::IsEmpty()));
    EXPECT_EQ(table.Result.count, 2);
    EXPECT_EQ(log.Count("leaves out its rows, row 1"), 1);
    EXPECT_EQ(log.Count("leaves out its more, row 1"), 1);

    // Only rows are left out: a wrong value beside them, or a list that is none, leaves nothing to read.
    for (const char* data : {R"({"rows":[],"count":"two"})", R"({"rows":{"n":1}})"}) {
        server.Answer("ask", data);
        EXPECT_EQ(Await(Ask<Table>(true)).Error->code, "CLIENT_UNREADABLE") << data;
    }
    EXPECT_EQ(server.lostConnections, 0);
}

TEST_F(Protocol, ListenersHearTheirLabelUntilTheyLeave) {
    Listener first;
    auto second = std::make_shared<Listener>();
    const Subscription token = server.exchanger->AddListener<int>("news", &first, &Listener::OnNumber);
    // The returned subscription is dropped here, and the listener goes on hearing its label all
    // the same.
    server.exchanger->AddListener<int>("news", second.get(), &Listener::OnNumber);
    EXPECT_THROW(server.exchanger->AddListener<int>("news", &first, &Listener::OnNumber), std::invalid_argument);

    server.Push("news", "1");
    // Labels are matched with their case, so neither listener hears the 2.
    server.Push("News", "2");
    token.Dispose();
    token.Dispose();
    server.Push("news", "3");
    EXPECT_THAT(first.numbers, ElementsAre(1));
    EXPECT_THAT(second->numbers, ElementsAre(1, 3));
    // This listener never unsubscribed. The push after its end has to pass it by, and there is
    // nothing more to expect than that the test comes through.
    second.reset();
    server.Push("news", "4");
}

/// Hears a label, and keeps what it read in JSON.
template <class T>
struct Hearer : Object {
    void On(const T& payload) { heard.push_back(ToJson(payload).Dump()); }
    std::vector<std::string> heard;
};

TEST_F(Protocol, APushKeepsTheRowsThatCanBeReadAndOneThatCannotBeReadAtAllIsNamedAndPassedOn) {
    // One push, with what the typed listener must hear of it and the pieces of log text that it
    // must add exactly once each.
    struct Case {
        const char* label;
        const char* data;
        /// Empty when the listener hears nothing.
        const char* heard;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases{
        {"table", R"({"rows":[{"n":1}],"more":[],"count":1})", R"({"rows":[{"n":1}],"more":[],"count":1})", {}},
        {"table",
         R"({"rows":[{"n":1},{"n":"two"},7],"more":[{"n":[]}],"count":3})",
         R"({"rows":[{"n":1}],"more":[],"count":3})",
         {R"(The push "table" leaves out its rows, row 2, which cannot be read: n: )",
          R"(The push "table" leaves out its rows, row 3, which cannot be read)",
          R"(The push "table" leaves out its more, row 1, which cannot be read)"}},
        {"list", R"([{"n":"one"},{"n":2}])", R"([{"n":2}])", {R"(The push "list" leaves out its row 1, which cannot)"}},
        {"table", R"({"rows":[],"count":"three"})", "", {R"(The push "table" cannot be read: count: )"}},
        {"table", R"({"rows":{"n":1}})", "", {R"(The push "table" cannot be read: rows: )"}},
        {"table", "null", "", {R"(The push "table" cannot be read)"}},
        {"list", R"({"n":1})", "", {R"(The push "list" cannot be read)"}},
    };
    Hearer<Table> table;
    Hearer<std::vector<Row>> list;
    int later = 0;
    server.exchanger->AddListener<Table>("table", &table, &Hearer<Table>::On);
    // This form takes no payload, so it is called for a table push even when the table cannot be
    // read. The same object may hold both subscriptions.
    server.exchanger->AddListener("table", &table, [&] { ++later; });
    server.exchanger->AddListener<std::vector<Row>>("list", &list, &Hearer<std::vector<Row>>::On);
    int pushes = 0;
    for (const Case& row : cases) {
        std::vector<int> before;
        // The log grows from case to case and a piece of text can fit lines of earlier ones, so
        // differences are compared. The total of push lines shows that nothing was logged beyond
        // the pieces listed.
        for (const std::string& line : row.logged) before.push_back(log.Count(line));
        const int named = log.Count("The push ");

        server.Push(row.label, row.data);
        // Taking the list out also empties it, so the next case starts with nothing heard.
        std::vector<std::string> heard =
            std::exchange(std::string(row.label) == "table" ? table.heard : list.heard, {});
        EXPECT_EQ(heard,
                  std::string(row.heard).empty() ? std::vector<std::string>{} : std::vector<std::string>{row.heard})
            << row.data;
        for (size_t line = 0; line < row.logged.size(); ++line)
            EXPECT_EQ(log.Count(row.logged[line]) - before[line], 1) << row.logged[line];
        EXPECT_EQ(log.Count("The push ") - named, static_cast<int>(row.logged.size())) << row.data;
        if (std::string(row.label) == "table") EXPECT_EQ(later, ++pushes) << row.data;
    }

    // A reply under a label that a listener cannot read still ends its request.
    const auto request = server.requester->Send<std::vector<Row>>("table", {}, 0, true);
    server.Reply(server.TakeSent().at(0), R"([{"n":4}])");
    ASSERT_TRUE(request.IsDone());
    EXPECT_THAT(request.Result().Result, ElementsAre(Row{4}));
    EXPECT_EQ(server.lostConnections, 0);
}

TEST_F(Protocol, DisposalEndsWaitingRequestsWithoutAnAlarm) {
    const auto request = Ask(true);
    server.requester->Dispose();
    Step();
    const std::string id = server.TakeSent().at(0).message.id;
    EXPECT_EQ(request.Result().Error, (Error{"CLIENT_DISPOSED", "Request id: " + id + " already disposed."}));
    // After Dispose a new request is ended as well, long before any timeout. EndSignIn, in the
    // next test, ends just the waiting ones.
    EXPECT_EQ(Await(Ask(true), 0.1).Error->code, "CLIENT_DISPOSED");
    EXPECT_EQ(server.lostConnections, 0);
}

TEST_F(Protocol, TheEndOfASignInEndsItsRequestsWithoutRepeatOrAlarmAndLaterOnesGoOn) {
    const auto repeated = Ask(true);
    Run(8);
    const auto once = Ask(false);
    Run(1);
    // The repeatable request went out at 0 and 7 seconds and the single one at 8.
    ASSERT_EQ(server.TakeSent().size(), 3u);
    server.requester->EndSignIn();
    Step();
    const std::string disposed = "Code: CLIENT_DISPOSED, Message: Request id: ";
    EXPECT_THAT(repeated.Result().ErrorText(), testing::StartsWith(disposed));
    EXPECT_THAT(once.Result().ErrorText(), testing::StartsWith(disposed));
    Run(30);
    EXPECT_TRUE(server.TakeSent().empty());
    EXPECT_EQ(server.lostConnections, 0);

    server.Answer("ask", "4");
    EXPECT_EQ(Await(Ask<int>(true)).Result, 4);
    // From here the server is silent again, which shows that the repeats and the alarm still work
    // after EndSignIn.
    server.Ignore("ask");
    EXPECT_TRUE(Await(Ask(true)).TimedOut());
    EXPECT_EQ(server.lostConnections, 1);
}

TEST(SendQueue, GivesTheOldestOfTheHighestPriorityThatPassesTheGate) {
    RequestQueue queue;
    queue.Add("low", 0);
    queue.Add("first", 1);
    queue.Add("second", 1);
    for (const char* expected : {"first", "second"}) {
        // Get does not take the request out. It stays at the head until it is confirmed, which may
        // happen once.
        const auto request = queue.Get(0);
        EXPECT_EQ(request->Data(), expected);
        request->Сonfirm();
        EXPECT_THROW(request->Сonfirm(), InvalidOperationError);
    }
    // The argument is the lowest priority let through: "low" was queued at 0, so a gate of 1 holds
    // it back and a gate of 0 gives it out.
    EXPECT_FALSE(queue.HaveRequests(1));
    EXPECT_EQ(queue.Get(0)->Data(), "low");

    // Cleared while one is on its way, which is then confirmed quietly.
    const auto onItsWay = queue.Get(0);
    queue.Add("later", 1);
    queue.Clear();
    EXPECT_FALSE(queue.HaveRequests(0));
    EXPECT_NO_THROW(onItsWay->Сonfirm());
    queue.Add("next", 0);
    EXPECT_EQ(queue.Get(0)->Data(), "next");
}

TEST(SendQueue, DropsWhatWasQueuedForOneLinkAtTheNextAndTellsOnlyOfWhatNeverLeft) {
    RequestQueue queue;
    std::vector<std::string> unsent;
    const auto forThisLink = [&](std::string text) {
        // The callback keeps its own copy of the text and runs when the link is replaced before
        // the text has begun to leave.
        return queue.AddForThisLink(text, 0, [&unsent, text] { unsent.push_back(text); });
    };
    // The caller's handle is an IQueuedText. Leaving and the confirmation belong to the sending
    // side and are reached through the IRequest of the same object.
    const auto asRequest = [](const std::shared_ptr<IQueuedText>& text) {
        return std::dynamic_pointer_cast<IRequest>(text);
    };
    queue.Add("read", 0);
    const auto waiting = forThisLink("waiting");
    const auto leaving = forThisLink("leaving");
    const auto takenBack = forThisLink("taken back");
    queue.Add("later read", 0);

    EXPECT_TRUE(takenBack->Withdraw());
    EXPECT_TRUE(takenBack->Withdraw()) << "taken back, it still never left";
    // The send loop has begun on it when the link goes.
    asRequest(leaving)->Leaving();
    queue.NewLink();
    // Only "waiting" is reported: "leaving" had begun to go, and "taken back" was withdrawn by its
    // owner. The two reads were not tied to the link, so they survive it in their old order.
    EXPECT_EQ(unsent, std::vector<std::string>{"waiting"});
    EXPECT_TRUE(waiting->Withdraw());
    EXPECT_FALSE(leaving->Withdraw()) << "some of it may have reached the server";
    EXPECT_NO_THROW(asRequest(leaving)->Сonfirm());
    for (const char* expected : {"read", "later read"}) {
        const auto request = queue.Get(0);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->Data(), expected);
        request->Сonfirm();
    }
    EXPECT_FALSE(queue.HaveRequests(0));

    // One that went is not taken back; one queued on the new link waits for it.
    const auto sent = forThisLink("sent");
    asRequest(sent)->Leaving();
    queue.Get(0)->Сonfirm();
    EXPECT_FALSE(sent->Withdraw());
    forThisLink("next");
    EXPECT_EQ(queue.Get(0)->Data(), "next");
    EXPECT_EQ(unsent.size(), 1u);
}

TEST(CredentialMask, HidesEveryCredentialAtAnyDepth) {
    // Keys are matched whatever their case, a number is replaced by the masked string too, and the
    // escaped quote inside the token must not end the value early. The plain id is no credential
    // and stays.
    EXPECT_EQ(MaskCredentials(
                  R"({"data":[{"pin":1234,"user":{"AuthToken":"a\"b","deviceId":"d"}}],"adUserId":"d","id":"1"})"),
              R"({"data":[{"pin":"***","user":{"AuthToken":"***","deviceId":"***"}}],"adUserId":"***","id":"1"})");
    // This text breaks off inside the value and is not valid JSON, and still the secret must not
    // show.
    EXPECT_THAT(MaskCredentials(R"({"authToken":"secret)"), testing::Not(testing::HasSubstr("secret")));
}

} // namespace
