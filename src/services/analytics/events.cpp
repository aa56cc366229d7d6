/*
 * Builds the parameter list of each event that has one, using the values as they are at
 * construction. Enumerations go out as their members' names and price lists as JSON text, because
 * parameter values have to be simple ones. GameAnalytics::Send later merges these lists with its
 * common parameters, so a name used here must not be one of those, such as "time" or "platform".
 */
#include "services/analytics/events.h"

#include "engine/prelude.h"
#include "server/records/building.h"
#include "server/records/order.h"

namespace {

// Resource 3 with amount 2.5 becomes an array of one object, with "Key" 3 and "Value" 2.5, written
// as text. The list's order and any repeated ids are kept, and an empty list gives an empty array.
std::string JsonText(const PriceList& prices) {
    Json list = Json::MakeArray();
    for (const auto& [resourceId, amount] : prices)
        list.Append(Json::MakeObject({{"Key", resourceId}, {"Value", amount}}));
    return list.Dump();
}

} // namespace

LoadingStart::LoadingStart(int sessionNumber) : AnalyticsEvent("loadingStart", 1, {{"sessionNumber", sessionNumber}}) {}

LoadingFinish::LoadingFinish(int sessionNumber)
    : AnalyticsEvent("loadingFinish", 1, {{"sessionNumber", sessionNumber}}) {}

Disconnect::Disconnect(std::string reason) : AnalyticsEvent("connectionLost", 1, {{"reason", std::move(reason)}}) {}

// ToText sends the member's name, so renaming a member changes what reports receive.
LinkOpened::LinkOpened(Type type) : AnalyticsEvent("linkOpened", 1, {{"link", ToText(type)}}) {}

BuildingBuilded::BuildingBuilded(const Building& building, const PriceList& price)
    : AnalyticsEvent(
          "bNewBuild", 1,
          {{"buildingId", building.buildingId}, {"schemeIdId", building.schemeId}, {"price", JsonText(price)}}) {}

// "newLevel" is the level the record holds at this moment, so it matters whether the event is made
// before or after the record is updated.
BuildingUpgraded::BuildingUpgraded(const Building& building, int resourceId, std::string bonusType, int addedPercent,
                                   const PriceList& price)
    : AnalyticsEvent("bLevelUp", 1,
                     {{"buildingId", building.buildingId},
                      {"schemeIdId", building.schemeId},
                      {"newLevel", building.level},
                      {"resIdUpgrade", resourceId},
                      {"resUpgBonusType", std::move(bonusType)},
                      {"resUpgBonusValue", addedPercent},
                      {"price", JsonText(price)}}) {}

// The stage decides the parameters: Start sends the case alone, SkipTime adds "seconds", and
// Finish adds "seconds" and "gems". The division drops the fraction, so 90500 ms is sent as the
// text "90".
ClearBuildPointEvent::ClearBuildPointEvent(Case stage, int64_t durationMs, float gems)
    : AnalyticsEvent("clearBuildpoint", 1, {{"case", ToText(stage)}}) {
    if (stage != Case::Start) Add("seconds", ToText(durationMs / 1000));
    if (stage == Case::Finish) Add("gems", ToText(gems));
}

ResourceCrafted::ResourceCrafted(int buildingId, int resourceId, float counter, float resultAmount)
    : AnalyticsEvent("craft", 1,
                     {{"buildingId", buildingId},
                      {"resourceId", resourceId},
                      {"counter", counter},
                      {"resultAmount", resultAmount}}) {}

// In both order events, "resourceId" has always carried the order's id.
OrderCanceled::OrderCanceled(const Order& order)
    : AnalyticsEvent("orderCancel", 1, {{"resourceId", order.orderId}, {"resourceAmount", order.amount}}) {}

OrderCompleted::OrderCompleted(const Order& order)
    : AnalyticsEvent(
          "orderComplete", 2,
          {{"resourceId", order.orderId}, {"resourceAmount", order.amount}, {"contest", order.IsContest()}}) {}

// "timerLeft" is a number in milliseconds, unlike the "seconds" text of ClearBuildPointEvent.
OrderPenaltySkipped::OrderPenaltySkipped(int64_t durationMs, float gems)
    : AnalyticsEvent("orderTimerSkip", 1, {{"timerLeft", durationMs}, {"priceDiamond", gems}}) {}

OrderPenaltySpeedUp::OrderPenaltySpeedUp(int64_t durationMs, bool competitions)
    : AnalyticsEvent("orderTimerSpeedUp", 2, {{"timerLeft", durationMs}, {"competitions", competitions}}) {}

// The index travels as text, not as a number.
CompetitionsEnteredEvent::CompetitionsEnteredEvent(int priceIndex)
    : AnalyticsEvent("competitionsEntered", 1, {{"priceIndex", ToText(priceIndex)}}) {}

RatingWindowOpened::RatingWindowOpened(Source source) : AnalyticsEvent("activityOpen", 1, {{"from", ToText(source)}}) {}

AdCompletedEvent::AdCompletedEvent(AdSource source) : AnalyticsEvent("adCompleted", 1, {{"source", ToText(source)}}) {}

AdFailedEvent::AdFailedEvent(Case failure, AdSource source)
    : AnalyticsEvent("adFailed", 1, {{"case", ToText(failure)}, {"source", ToText(source)}}) {}

ResourcesBought::ResourcesBought(const PriceList& resources)
    : AnalyticsEvent("resourcesBought", 1, {{"resources", JsonText(resources)}}) {}

ShopPurchased::ShopPurchased(std::string sku, bool external)
    : AnalyticsEvent("shopBuy", 2, {{"sku", std::move(sku)}, {"external", external}}) {}

StartExternalPurhase::StartExternalPurhase(std::string sku)
    : AnalyticsEvent("startExternalPurchase", 1, {{"sku", std::move(sku)}}) {}

// The store's outcome and the game server's are sent separately, so a purchase that passed one and
// not the other can be told apart.
FinishExternalPurchase::FinishExternalPurchase(std::string sku, ExternalPurchaseResult result)
    : AnalyticsEvent(
          "finishExternalPurchase", 1,
          {{"sku", std::move(sku)}, {"store", result.StoreSuccess}, {"gameBackend", result.GameServerSuccess}}) {}

FinishNonRequestedExternalPurchase::FinishNonRequestedExternalPurchase(std::string sku, ReceiptValidationResult result)
    : AnalyticsEvent("finishNonRequestedExternalPurchase", 1, {{"sku", std::move(sku)}, {"result", ToText(result)}}) {}
