/*
 * Checks that a contest reward reaches the observer's callback together with its room, which takes
 * a second request. The answer with the rewards is prepared beforehand, while the one with the
 * room is sent by hand, so the test decides what happens in between.
 */
#include "region_view/rewards/rewards_observer.h"
#include "support/managers_test.h"

namespace {

class RegionRewards : public ManagersTest {};

TEST_F(RegionRewards, AContestPrizeIsHandedOnWithItsRoomUnlessTheSceneHasGone) {
    const auto rewards = server.Make<RewardsManager>();
    auto& observer = SceneObject::Create().Add<RewardsObserver>();
    observer.Construct(rewards, server.Make<ContestRoomManager>(), nullptr);
    observer.Init([this](const auto& reward, const auto& room, const auto& members) {
        events.push_back(Format("{0} {1} {2}", reward.rewardId, room.roomId, members.size()));
    });
    const auto award = [&](int id) {
        server.Answer("getRewards", Format(R"([{{"rewardId":{0},"rewardType":1,"data":{{"roomId":4}}}}])", id));
        Await(rewards->Update());
        // The last request sent is the one for the room, still unanswered.
        return server.TakeSent().back();
    };
    const std::string_view room = R"({"roomId":4,"members":[{"userId":7}]})";

    server.Reply(award(1), room);
    Step(2);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("1 4 1"));

    const auto request = award(2);
    // Without a pending room request the empty result below would prove nothing.
    ASSERT_EQ(request.message.action, "contestGetRoom");
    observer.Node().DestroyImmediate();
    server.Reply(request, room);
    Step(2);
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
}

} // namespace
