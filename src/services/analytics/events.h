/*
 * Gives each analytics event a type of its own, so a call site passes typed arguments and never
 * spells out a reported name. Events without parameters are complete here, while the others build
 * their lists in events.cpp. An event is ready once constructed: GameAnalytics::Send reads it
 * through IAnalyticsEvent and adds the parameters common to all events.
 */
#pragma once

#include <vector>

#include "services/ads/ad_types.h"
#include "services/analytics/analytics_event.h"
#include "services/purchases/external_purchase_result.h"
#include "state/market/receipt_validation_result.h"

// The main game's analytics events, but for those of offers and quests: `_analytics->Send(ShopOpened())`.
// Reports are built on these names and parameter names, so the misspelt ones stay.

namespace Core::Network::Data {
// Only references to these records are needed here. The constructors copy out the fields they
// report, so an event does not depend on its record afterwards.
struct Building;
struct Order;
} // namespace Core::Network::Data

/// Resource ids with their amounts.
using PriceList = std::vector<std::pair<int, float>>;

// ---- Without parameters

struct CompetitionsJoined : NoDataAnalyticsEvent {
    CompetitionsJoined() : NoDataAnalyticsEvent("competitionsJoined") {}
};
struct CompetitionsRewardCollected : NoDataAnalyticsEvent {
    CompetitionsRewardCollected() : NoDataAnalyticsEvent("competitionsRewardCollected") {}
};
struct EnergyRestoredEvent : NoDataAnalyticsEvent {
    EnergyRestoredEvent() : NoDataAnalyticsEvent("energyRestored") {}
};
struct LobbyStart : NoDataAnalyticsEvent {
    LobbyStart() : NoDataAnalyticsEvent("startLobby") {}
};
// The login and quest authorization pairs carry no parameters, so their names alone tell them
// apart in reports.
struct LoginAuthorizationStart : NoDataAnalyticsEvent {
    LoginAuthorizationStart() : NoDataAnalyticsEvent("tryAuthorizedLogin") {}
};
struct LoginAuthorizationFinish : NoDataAnalyticsEvent {
    LoginAuthorizationFinish() : NoDataAnalyticsEvent("finishAuthorizedLogin") {}
};
struct MailLinked : NoDataAnalyticsEvent {
    MailLinked() : NoDataAnalyticsEvent("mailLink") {}
};
struct NftOpened : NoDataAnalyticsEvent {
    NftOpened() : NoDataAnalyticsEvent("nftOpen") {}
};
// Appears in reports as "profileOpen", not under the type's name.
struct PlayerWindowOpened : NoDataAnalyticsEvent {
    PlayerWindowOpened() : NoDataAnalyticsEvent("profileOpen") {}
};
struct QuestAuthorizationStart : NoDataAnalyticsEvent {
    QuestAuthorizationStart() : NoDataAnalyticsEvent("tryAuthorizedQuest") {}
};
struct QuestAuthorizationFinish : NoDataAnalyticsEvent {
    QuestAuthorizationFinish() : NoDataAnalyticsEvent("finishAuthorizedQuest") {}
};
struct SettingsOpened : NoDataAnalyticsEvent {
    SettingsOpened() : NoDataAnalyticsEvent("settingsOpen") {}
};
struct ShopOpened : NoDataAnalyticsEvent {
    ShopOpened() : NoDataAnalyticsEvent("shopOpen") {}
};
// The reported name is "intentoryOpen"; a search for "warehouse" will not find it in reports.
struct WarehouseOpened : NoDataAnalyticsEvent {
    WarehouseOpened() : NoDataAnalyticsEvent("intentoryOpen") {}
};
// Reported as "earnOpen".
struct WhitepaperOpened : NoDataAnalyticsEvent {
    WhitepaperOpened() : NoDataAnalyticsEvent("earnOpen") {}
};
// A separate event from WithdrawalOpened: this one is "withdrawOpen", the other "withdrawalOpen".
struct WithdrawOpened : NoDataAnalyticsEvent {
    WithdrawOpened() : NoDataAnalyticsEvent("withdrawOpen") {}
};
// WorldStart and WorldFinish are reported separately from LoadingStart and LoadingFinish, which
// also carry a session number.
struct WorldStart : NoDataAnalyticsEvent {
    WorldStart() : NoDataAnalyticsEvent("startLoadingWorld") {}
};
struct WorldFinish : NoDataAnalyticsEvent {
    WorldFinish() : NoDataAnalyticsEvent("finishLoadingWorld") {}
};
// Reported as "activityStart", while RatingWindowOpened is "activityOpen"; the two are easily
// confused in reports.
struct ContestOrderWindowOpened : NoDataAnalyticsEvent {
    ContestOrderWindowOpened() : NoDataAnalyticsEvent("activityStart") {}
};
struct WithdrawalOpened : NoDataAnalyticsEvent {
    WithdrawalOpened() : NoDataAnalyticsEvent("withdrawalOpen") {}
};

// ---- Session

struct LoadingStart : AnalyticsEvent {
    explicit LoadingStart(int sessionNumber);
};
struct LoadingFinish : AnalyticsEvent {
    explicit LoadingFinish(int sessionNumber);
};
struct Disconnect : AnalyticsEvent {
    explicit Disconnect(std::string reason);
};
struct LinkOpened : AnalyticsEvent {
    // The numbers are not reported: TikTok is sent as "TikTok", not as 3.
    enum class Type { Twitter = 1, Telegram, TikTok };
    // Boost.Describe knows only the members listed here, so a new member has to be added to this
    // list as well as to the enumeration.
    BOOST_DESCRIBE_NESTED_ENUM(Type, Twitter, Telegram, TikTok)

    explicit LinkOpened(Type type);
};

// ---- Building and crafting

struct BuildingBuilded : AnalyticsEvent {
    BuildingBuilded(const Core::Network::Data::Building& building, const PriceList& price);
};
// `bonusType` is free text, reported exactly as the caller gives it.
struct BuildingUpgraded : AnalyticsEvent {
    BuildingUpgraded(const Core::Network::Data::Building& building, int resourceId, std::string bonusType,
                     int addedPercent, const PriceList& price);
};
// `gems` has to be passed at every stage but is reported only for Finish.
struct ClearBuildPointEvent : AnalyticsEvent {
    enum class Case { Start, SkipTime, Finish };
    BOOST_DESCRIBE_NESTED_ENUM(Case, Start, SkipTime, Finish)

    /// `durationMs` is what was left on the timer.
    ClearBuildPointEvent(Case stage, int64_t durationMs, float gems);
};
struct ResourceCrafted : AnalyticsEvent {
    /// `counter` is the amount that was asked for.
    ResourceCrafted(int buildingId, int resourceId, float counter, float resultAmount);
};

// ---- Orders and contests

struct OrderCanceled : AnalyticsEvent {
    // The order's id and amount are copied at construction, so the order may change or go away
    // before the event is sent.
    explicit OrderCanceled(const Core::Network::Data::Order& order);
};
struct OrderCompleted : AnalyticsEvent {
    explicit OrderCompleted(const Core::Network::Data::Order& order);
};
struct OrderPenaltySkipped : AnalyticsEvent {
    OrderPenaltySkipped(int64_t durationMs, float gems);
};
struct OrderPenaltySpeedUp : AnalyticsEvent {
    OrderPenaltySpeedUp(int64_t durationMs, bool competitions);
};
struct CompetitionsEnteredEvent : AnalyticsEvent {
    explicit CompetitionsEnteredEvent(int priceIndex);
};
struct RatingWindowOpened : AnalyticsEvent {
    // Sent under "from" as "Hud" or "OrderWindow".
    enum class Source { Hud, OrderWindow };
    BOOST_DESCRIBE_NESTED_ENUM(Source, Hud, OrderWindow)

    explicit RatingWindowOpened(Source source);
};

// ---- Ads and purchases

struct AdCompletedEvent : AnalyticsEvent {
    explicit AdCompletedEvent(AdSource source);
};
struct AdFailedEvent : AnalyticsEvent {
    // Sent under "case", beside the source of the request, so failures can be split by both.
    enum class Case { NotReady, ShowFail };
    BOOST_DESCRIBE_NESTED_ENUM(Case, NotReady, ShowFail)

    AdFailedEvent(Case failure, AdSource source);
};
// The whole list goes into one event as a single JSON text, not as one event per resource.
struct ResourcesBought : AnalyticsEvent {
    explicit ResourcesBought(const PriceList& resources);
};
struct ShopPurchased : AnalyticsEvent {
    ShopPurchased(std::string sku, bool external);
};
// The type is spelt differently from the name it reports, "startExternalPurchase".
struct StartExternalPurhase : AnalyticsEvent {
    explicit StartExternalPurhase(std::string sku);
};
struct FinishExternalPurchase : AnalyticsEvent {
    FinishExternalPurchase(std::string sku, ExternalPurchaseResult result);
};
struct FinishNonRequestedExternalPurchase : AnalyticsEvent {
    FinishNonRequestedExternalPurchase(std::string sku, ReceiptValidationResult result);
};
