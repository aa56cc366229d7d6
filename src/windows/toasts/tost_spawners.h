#pragma once

#include "foundation/prelude.h"
#include "server/records/wallet.h"
#include "server/records/warehouse_item.h"
#include "state/account/login_manager.h"
#include "state/contests/contest_messages.h"
#include "state/quests/quests_manager.h"
#include "windows/framework/windows_manager.h"
#include "windows/toasts/amount_tosts.h"
#include "windows/toasts/tosts_window.h"

class OrdersManager;
class WarehouseManager;

/// Watches some of the game's state and posts toasts about it, for as long as its object lives.
class TostSpawner : public Component {
protected:
    template <class TTost>
    void Post(const TTost::Request& request) const {
        _windows->GetOrSpawn<TostsWindow>()->Add<TTost>(request);
    }

    /// Ends the earlier subscriptions.
    void Restart(std::shared_ptr<WindowsManager> windows) {
        _windows = std::move(windows);
        _subs.TryDispose();
    }

    Subscriptions _subs;

private:
    void OnDestroy() override { _subs.TryDispose(); }

    std::shared_ptr<::WindowsManager> _windows;
};

/// A toast for every update of a warehouse item. Beside the batch spawner it would count each gain twice.
class ResourcesTostSpawner final : public TostSpawner {
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<WarehouseManager> warehouse);
    INJECT(Construct);
    void OnUpdated(const WarehouseItem& previous, const UnitPtr<WarehouseItem>& item);
};

/// One toast for everything that a push of the warehouse lowers, and one for each thing that it does not.
class BatchResourcesTostSpawner final : public TostSpawner {
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<WarehouseManager> warehouse);
    INJECT(Construct);
    void OnItemsChanging(const std::vector<WarehouseItem>& pushed);

    std::shared_ptr<WarehouseManager> _warehouse;
};

template <class TTost>
class CurrencyChangedTostSpawner : public TostSpawner {
public:
    /// Also for what is spent.
    bool _spawnNegative = false;

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<LoginManager> login) {
        Restart(std::move(windows));
        _subs.push_back(Follow(login->Wallet(), this, &CurrencyChangedTostSpawner::OnWalletChanged));
    }
    INJECT(Construct);

    void OnWalletChanged(const Wallet& wallet) {
        const float amount = wallet.Get(TTost::Request::Currency);
        const auto previous = std::exchange(_previous, amount);
        if (previous && (amount > *previous || _spawnNegative))
            Post<TTost>(typename TTost::Request(amount - *previous));
    }

    std::optional<float> _previous;
};

class GoldChangedTostSpawner final : public CurrencyChangedTostSpawner<GoldChangedTost> {};
class DiamondsChangedTostSpawner final : public CurrencyChangedTostSpawner<DiamondsChangedTost> {};

/// Announces the order that follows a queue's penalty.
class OrdersTostSpawnder final : public TostSpawner {
    void Constuct(std::shared_ptr<OrdersManager> orders, std::shared_ptr<WindowsManager> windows);
    INJECT(Constuct);
};

class QuestProgressTostSpawner final : public TostSpawner {
    /// A quest older than this many milliseconds has only been read again, and is no news.
    static constexpr int64_t _epsilon = 3000;

    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<QuestsManager> quests);
    INJECT(Construct);
    void OnAdded(const UnitPtr<QuestsManager::Quest>& quest);
    void OnChanged(const QuestsManager::Quest& previous, const UnitPtr<QuestsManager::Quest>& quest);
};
