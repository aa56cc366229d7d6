/*
 * Declares a client made of the game's managers and a fixture that runs it beside a server in the
 * same process. Within a client, one exchanger and one requester sit on the socket and are shared
 * by the managers. The fixture polls its server before each frame, so stepping or awaiting is what
 * moves both sides on. The order of the fields matters in both types, as it sets the order of
 * construction and of destruction.
 */
#pragma once

#include "server/protocol/typed_exchanger.h"
#include "server/protocol/typed_requester.h"
#include "server/transport/web_socket_exchanger.h"
#include "standins/server/kept_port.h"
#include "standins/server/local_server.h"
#include "state/account/login_manager.h"
#include "state/bindings.h"
#include "state/building/pocket_manager.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/catalogs.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/multi_prices.h"
#include "state/catalogs/resources.h"
#include "state/contests/contest_room_manager.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/craft/craft_manager.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/quests/quests_manager.h"
#include "state/region/player_data_manager.h"
#include "state/region/region_catalog_manager.h"
#include "state/region/region_manager.h"
#include "state/rewards/rewards_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

/// The game's real managers on a real socket.
struct ServedClient {
    // Opens no link; ServedTest::Connect does that on the finished client.
    ServedClient(const std::string& url, std::string deviceId);
    // A copy would share the socket and the requester, and its destructor would dispose of them
    // for both.
    ServedClient(const ServedClient&) = delete;
    ~ServedClient();

    // For managers whose constructor takes just these two. The exchanger and the requester have to
    // be declared above each field that calls this, or it would pass on empty pointers.
    template <class Manager>
    std::shared_ptr<Manager> Make() const {
        return std::make_shared<Manager>(exchanger, requester);
    }

    int UserId() const { return login->Login().Current().UserId; }
    Wallet Money() const { return login->Wallet().Current(); }
    float Stock(int resourceId) const;
    /// The player's first building of the scheme, or the empty one.
    Building Own(int schemeId) const;
    /// Counted from the townhall.
    Vec2i Absolute(Vec2i offset) const;
    // The cell at an offset counted as for Absolute, or the empty one.
    BuildCell CellAt(Vec2i offset) const;
    // The queues of the contest or the other ones, never both in one list.
    std::vector<QueueOrder> Queues(bool contest = false) const;
    // Null when no good has the name.
    MarketGoodPtr Good(std::string_view name) const;
    // Looks among the active quests alone; no value when the quest is not one of them.
    std::optional<QuestsManager::Quest> Quest(int questId) const;

    // Also names the player to the server when WatchAd reports an ad.
    std::string device;
    std::shared_ptr<WebSocketExchanger> socket;
    // From here each layer is built on the one above: messages on the socket, then the typed
    // exchanger and requester on messages.
    std::shared_ptr<MessageExchanger> messages = std::make_shared<MessageExchanger>(socket);
    std::shared_ptr<TypedExchanger> exchanger = std::make_shared<TypedExchanger>(messages);
    std::shared_ptr<TypedRequester> requester = std::make_shared<TypedRequester>(messages, [](const auto&) {});
    // Set by the constructor, as it needs the device id besides the exchanger and the requester.
    std::shared_ptr<LoginManager> login;
    std::shared_ptr<Catalogs> catalogs = std::make_shared<Catalogs>(requester);
    // The catalogs are registered while the client is built, and so before Enter calls UpdateAll.
    std::shared_ptr<Buildings> schemes = catalogs->Register<Buildings>();
    std::shared_ptr<Resources> resources = catalogs->Register<Resources>();
    std::shared_ptr<Constants> constants = catalogs->Register<Constants>();
    std::shared_ptr<MultiPrices> multiPrices = catalogs->Register<MultiPrices>();
    std::shared_ptr<RegionCatalogManager> regions = Make<RegionCatalogManager>();
    std::shared_ptr<PlayerDataManager> playerData = Make<PlayerDataManager>();
    std::shared_ptr<RegionManager> region = Make<RegionManager>();
    std::shared_ptr<PocketManager> pocket = Make<PocketManager>();
    std::shared_ptr<WarehouseManager> warehouse = Make<WarehouseManager>();
    std::shared_ptr<CraftManager> craft = Make<CraftManager>();
    std::shared_ptr<OrdersManager> orders = Make<OrdersManager>();
    std::shared_ptr<MarketManager> market = Make<MarketManager>();
    std::shared_ptr<OffersManager> offers = Make<OffersManager>();
    std::shared_ptr<ResourcesMarketManager> resourcesMarket = Make<ResourcesMarketManager>();
    std::shared_ptr<QuestsManager> quests = Make<QuestsManager>();
    std::shared_ptr<RewardsManager> rewards = Make<RewardsManager>();
    std::shared_ptr<ContestRoomManager> contest = Make<ContestRoomManager>();
    // Comes last because the constructor makes it from the managers above.
    std::shared_ptr<Bindings> bindings;
};

/// A running engine beside a stand-in server that accepts cheats.
class ServedTest : public EngineTest {
public:
    // Ids of building schemes, and below them of resources; they have to agree with the catalogs
    // that the server uses.
    static constexpr int kTownhall = 1, kSawmill = 101, kFarm = 201, kBakery = 203, kDepot = 701;
    static constexpr int kWood = 11, kWheat = 21;

    // The folder and the port are ready here, since members are made before the constructor's body
    // runs.
    ServedTest() { StartServer(); }

    void StartServer(bool cheats = true);
    /// Connected, but not signed in.
    ServedClient& Connect(std::string deviceId);
    /// Signed in and settled, with everything read that the region scene reads.
    ServedClient& Join(std::string deviceId);
    void Enter(ServedClient& client);

    /// The error code of a request with this JSON text as its data; empty when it succeeds.
    std::string Refusal(ServedClient& client, std::string_view label, std::string_view data = "null");
    void WatchAd(ServedClient& client, std::string_view reward = "hiddenAd");
    void AddMoney(ServedClient& client, int count, CurrencyType currency);
    /// Lets what the server sends after a reply arrive.
    void Settle() { Step(10); }
    /// Moves the calendar on, and lets the server notice.
    void Wait(double seconds);

    // Declared before the server, so it outlives it and keeps the saved files from one start to
    // the next.
    TempFolder folder;
    /// Every start is on it.
    standins::KeptPort port;
    // Empty while a test has stopped it.
    std::optional<standins::LocalServer> server;

protected:
    void BeforeFrame() override {
        // The check lets frames go on while there is no server here, as when another process has
        // taken its place.
        if (server) server->Poll();
    }

private:
    // A deque leaves its elements in place when one is added at the end, so the references that
    // Connect and Join return stay valid when more players come. It is declared after the server,
    // so the clients are destroyed first.
    std::deque<ServedClient> _clients;
};
