#pragma once

#include "foundation/hooks/platform_focus_component.h"
#include "foundation/prelude.h"
#include "foundation/timing/unit_routine.h"

class IConnection;
class ILostConnectionNotice;
class IMessageExchanger;
class PingManager;

/// Connects at start-up and again after every drop, and probes the link whenever the game regains focus.
class ConnectionRefresher : public PlatformFocusComponent, public IDisposable {
public:
    /// Connection attempts before the player is told.
    int _attempts = 9;
    /// Seconds after each failed attempt.
    float _delay = 1;
    /// The longest silence after a ping, in seconds.
    float _pingMaxDelay = 0.75f;

    void Construct(std::shared_ptr<IMessageExchanger> exchanger, std::shared_ptr<IConnection> connection,
                   std::shared_ptr<ILostConnectionNotice> lostConnection, std::shared_ptr<PingManager> ping);
    INJECT(Construct);

    void StartProcess();
    /// No value until the first connection has been made.
    std::optional<bool> Connected() const { return _connected; }
    void Dispose() override;

protected:
    void OnFocusChanged(bool focus) override;
    void OnDestroy() override { Dispose(); }

private:
    Routine KeepConnected();
    /// Leaves `_connected` true if an attempt succeeds.
    Routine Reconnect();
    Task<bool> TryConnect(bool changeUrl);
    Routine CheckByPing();
    void OnDropped();

    std::shared_ptr<IMessageExchanger> _exchanger;
    std::shared_ptr<IConnection> _connection;
    std::shared_ptr<ILostConnectionNotice> _lostConnection;
    std::shared_ptr<PingManager> _ping;
    UnitRoutine _process;
    UnitRoutine _pingProcess;
    std::optional<bool> _connected;
    bool _heardSincePing = false;
};
