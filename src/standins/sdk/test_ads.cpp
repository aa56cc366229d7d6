#include "standins/sdk/test_ads.h"

#include "engine/platform/network/http.h"
#include "foundation/utility/string_extentions.h"
#include "server/records/wallet.h"
#include "standins/sdk/test_screens.h"

namespace standins {
namespace {

constexpr std::string_view kUnrewardedPlacement = "rewardedVideoNoReward";
constexpr std::string_view kExposedPlacement = "rewardedVideoOnlyExposed";
constexpr double kCallbackSeconds = 5;
constexpr int kNoticeMs = 100;

} // namespace

void TestAds::Initialize(const std::string&, int) {
    initialized({});
    loaded();
}

void TestAds::Show(int, const std::string& placement) {
    Play(placement).Detach();
}

Task<> TestAds::Play(std::string placement) {
    const bool watched = co_await PlayTestVideo();
    if (watched && placement != kUnrewardedPlacement) co_await ReportToServer(placement);
    watched ? finished() : showFailed();
    loaded();
}

Task<> TestAds::ReportToServer(std::string placement) {
    const CurrencyType reward = placement == kExposedPlacement ? CurrencyType::exposedAd : CurrencyType::hiddenAd;
    const std::string address =
        Format("{0}?user={1}&reward={2}", _callbackUrl, StringExtentions::EscapeUrl(_userId), reward);
    try {
        const engine::HttpResponse response = co_await engine::HttpGet(address, kCallbackSeconds);
        if (response.IsError())
            Console::Warn(Format("The game server refused the ad's callback: {0}", response.status));
        // Lets the server's notice of the credit arrive first, which spares the player the game's wait for it.
        co_await Delay(kNoticeMs);
    } catch (const std::runtime_error&) {
        // Without the error's own words, which may quote the address and with it the user id.
        Console::Warn("The ad's callback did not reach the game server");
    }
}

} // namespace standins
