/*
 * Opens the game's store page, with an address put together from a config file and the platform,
 * and can then quit the game.
 */
#include "game_ui/update/update_required_window.h"

#include "engine/core/assets.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace {

struct StorePages {
    std::string androidHost;
    std::string iosHost;
    std::string iosAppId;
    JSON_FIELDS(StorePages, androidHost, iosHost, iosAppId)
};

} // namespace

void UpdateRequiredWindow::OpenMarketUrl() {
    const auto pages = engine::Assets::Load<StorePages>("config/store_pages.json");
    // iOS finds the app by the id from the config; every other platform uses the application's own
    // identifier.
    engine::Device::OpenUrl(
        engine::Device::CurrentPlatform() == engine::Platform::IOS
            ? Format("itms-apps://{0}/app/id{1}", pages.iosHost, pages.iosAppId)
            : Format("https://{0}/store/apps/details?id={1}", pages.androidHost, engine::Application::Identifier()));
}

void UpdateRequiredWindow::OpenMarket() {
    // The page has to be requested before the game quits.
    OpenMarketUrl();
    engine::Application::Quit();
}
