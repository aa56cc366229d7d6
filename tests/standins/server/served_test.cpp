/*
 * Builds a client out of the game's managers, links it to the fixture's server and offers short
 * ways to look up its state. Connect opens the link, Join signs in as well, and Enter then reads
 * the catalogs, the regions and the rest in that order. The lookups answer from what the managers
 * hold at that moment, so a test awaits or settles first.
 */
#include "standins/server/served_test.h"

#include "engine/platform/network/http.h"
#include "server/device/device_id.h"

namespace {

struct FixedDeviceId final : IDeviceId {
    explicit FixedDeviceId(std::string id) : id(std::move(id)) {}
    std::string Value() const override { return id; }

    std::string id;
};

} // namespace

// Members are initialised in the order of their declaration in the header, whatever the order
// here. The deviceId has been moved into device by the time login is made, so login is given
// device.
ServedClient::ServedClient(const std::string& url, std::string deviceId)
    : device(std::move(deviceId)),
      socket(std::make_shared<WebSocketExchanger>(SceneObject::Create("Link"), std::vector{url}, 32768, 4096, 4096)),
      login(std::make_shared<LoginManager>(std::make_shared<FixedDeviceId>(device), exchanger, requester, device)),
      bindings(std::make_shared<Bindings>(pocket, region, login, regions, market, craft, orders, contest, warehouse,
                                          offers, resourcesMarket)) {}

// The requester goes before the socket beneath it, the reverse of the order in which they were
// made.
ServedClient::~ServedClient() {
    requester->Dispose();
    socket->Dispose();
}

// A resource that the warehouse has no item for counts as 0.
float ServedClient::Stock(int resourceId) const {
    const auto item = warehouse->Items().Find([&](const WarehouseItem& held) { return held.itemId == resourceId; });
    return item ? item->Current().amount : 0;
}

// The owner is compared as well as the scheme, since the region may hold other players' buildings
// of the same scheme.
Building ServedClient::Own(int schemeId) const {
    const auto unit = region->Buildings().Find(
        [&](const Building& building) { return building.ownerId == UserId() && building.schemeId == schemeId; });
    return unit ? unit->Current() : Building();
}

// Needs the chunk and the region's chunk size, so it is of use after Enter. An offset of {0, 1}
// gives the cell one step from the chunk's center in the second coordinate.
Vec2i ServedClient::Absolute(Vec2i offset) const {
    return playerData->Chunk().Current().GetAbsoluteCenter(region->Info().Current().chunkSize) + offset;
}

BuildCell ServedClient::CellAt(Vec2i offset) const {
    const int chunkSize = region->Info().Current().chunkSize;
    const auto unit = region->BuildPoints().Find(
        [&](const BuildCell& cell) { return cell.GetAbsolutePosition(chunkSize) == Absolute(offset); });
    return unit ? unit->Current() : BuildCell();
}

// Walks the parkings and the queues within each, and flattens them into one list.
std::vector<QueueOrder> ServedClient::Queues(bool ofContest) const {
    std::vector<QueueOrder> queues;
    for (const auto& parking : orders->Orders().Values()) {
        for (const auto& queue : parking.Value->Current()->Values()) {
            if (queue.Value->Current().Contest == ofContest) queues.push_back(queue.Value->Current());
        }
    }
    return queues;
}

MarketGoodPtr ServedClient::Good(std::string_view name) const {
    const auto unit = market->Goods().Find([&](const MarketGoodPtr& good) { return good->Name == name; });
    return unit ? unit->Current() : MarketGoodPtr();
}

std::optional<QuestsManager::Quest> ServedClient::Quest(int questId) const {
    const auto unit =
        quests->Active().Find([&](const QuestsManager::Quest& quest) { return quest.questId == questId; });
    return unit ? std::optional(unit->Current()) : std::nullopt;
}

// emplace destroys a server already held before it builds the next, so the old one is gone when
// the new one takes the same port and folder.
void ServedTest::StartServer(bool cheats) {
    server.emplace(standins::LocalServer::Options{folder.Path(), port.Number(), cheats});
}

ServedClient& ServedTest::Connect(std::string deviceId) {
    ServedClient& client = _clients.emplace_back(server->Url(), std::move(deviceId));
    EXPECT_TRUE(Await(client.socket->Connect(false)));
    client.socket->SetMinimumPriority(0);
    return client;
}

ServedClient& ServedTest::Join(std::string deviceId) {
    ServedClient& client = Connect(std::move(deviceId));
    // No value means that the sign-in brought no error.
    EXPECT_EQ(Await(client.login->SignInDeviceId()), std::nullopt);
    Enter(client);
    return client;
}

void ServedTest::Enter(ServedClient& client) {
    Await(client.catalogs->UpdateAll(true));
    Await(client.regions->Update());
    // A player who already has a region keeps it, so Enter also suits one who returns. A new
    // player gets the first region listed, which is why the regions are read before this.
    if (!client.login->Login().Current().RegionId) {
        Await(client.regions->Settle(client.regions->Regions().Values().at(0).regionId));
    }
    // The whole list is built before the first await, so these reads do not wait for one another.
    for (const auto& read : {client.playerData->Update(), client.region->Update(), client.pocket->Update(),
                             client.warehouse->Update(), client.craft->UpdateRestore(), client.orders->Update(),
                             client.market->Update(), client.quests->Update(), client.contest->Update()}) {
        Await(read);
    }
    Await(client.offers->Update());
    Await(client.rewards->Update());
}

// A reply without an error becomes a default Error, which is where the empty code comes from.
std::string ServedTest::Refusal(ServedClient& client, std::string_view label, std::string_view data) {
    return Await(client.requester->Send(label, Json::Parse(data), 1, false)).Error.value_or(Error()).code;
}

// The reward is reported to the server over HTTP, with the device as the user, and not through the
// client's socket.
void ServedTest::WatchAd(ServedClient& client, std::string_view reward) {
    const auto address = Format("{0}?user={1}&reward={2}", server->AdCallbackUrl(), client.device, reward);
    EXPECT_EQ(Await(engine::HttpGet(address)).status, 200);
    Settle();
}

void ServedTest::AddMoney(ServedClient& client, int count, CurrencyType currency) {
    // Gives nothing to await, so Settle has to let the new wallet arrive.
    client.login->AddMoney(count, currency);
    Settle();
}

void ServedTest::Wait(double seconds) {
    wallClock.Shift(seconds);
    Settle();
}
