#pragma once

#include "devtools/debug_menu/debug_menu_page.h"

class LoginManager;
class PocketManager;
class RegionManager;

namespace DebugMenu {

/// Fills the land around the player's buildings.
class BotMenuPage final : public DebugMenuPage {
public:
    BotMenuPage(std::shared_ptr<LoginManager> login, std::shared_ptr<RegionManager> region,
                std::shared_ptr<PocketManager> pocket)
        : _login(std::move(login)), _region(std::move(region)), _pocket(std::move(pocket)) {}

    std::string Name() const override { return "Bot"; }
    void Draw() override;

private:
    /// Ends when the pocket is empty or nothing in it fits anywhere.
    Task<> PlaceAllPocket();
    Task<> MintAndPlace(int count);
    std::vector<int> ShuffledPocket() const;
    /// False when the server takes it nowhere.
    Task<bool> Place(int buildingId);

    std::vector<Vec2i> NeighboursOfOwnBuildings() const;
    bool IsOccupied(Vec2i cell) const;
    bool InPrivateZone(Vec2i cell) const;

    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<PocketManager> _pocket;
    bool _processing = false;
};

} // namespace DebugMenu
