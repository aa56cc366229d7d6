#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"

class LoginManager;
class RegionManager;
struct LoginData;

/// Follows the signed-in player's townhall among the region's buildings. It keeps the last one found.
class TownhallPointer : public Object, public IDisposable {
public:
    static constexpr int kTownhallSchemeId = 1;

    TownhallPointer(std::shared_ptr<LoginManager> login, std::shared_ptr<RegionManager> region);

    const IUpdatable<Building>& Updatable() const { return _townhall; }
    /// 0 while no townhall is known.
    int CurrentLevel() const { return _townhall.Current().level; }

    void Dispose() override;

private:
    void OnLogin(const LoginData& login);
    void Search();

    std::shared_ptr<RegionManager> _region;
    std::optional<int> _playerId;
    ::Updatable<Building> _townhall;
    Subscription _townhallSubscription;
    Subscriptions _subscriptions;
};
