/*
 * Keeps the link up with two routines that meet in one flag. KeepConnected connects, waits for the
 * flag to leave true and connects again, until a whole round of attempts fails. A disconnect event
 * or an unanswered ping on focus clears the flag through OnDropped. Construct must run before
 * StartProcess.
 */
#include "state/connection/connection_refresher.h"

#include "state/connection/lost_connection_notice.h"
#include "state/connection/ping_manager.h"

void ConnectionRefresher::Construct(std::shared_ptr<IMessageExchanger> exchanger,
                                    std::shared_ptr<IConnection> connection,
                                    std::shared_ptr<ILostConnectionNotice> lostConnection,
                                    std::shared_ptr<PingManager> ping) {
    // Drops the subscriptions of an earlier injection; on the first call there are none.
    Dispose();
    _exchanger = std::move(exchanger);
    _connection = std::move(connection);
    _lostConnection = std::move(lostConnection);
    _ping = std::move(ping);
    // Whatever message arrives proves the link alive, not just the ping's reply.
    _exchanger->Received().Add(this, [this](const Message&) { _heardSincePing = true; });
    _connection->Disconnected().Add(this, &ConnectionRefresher::OnDropped);
}

void ConnectionRefresher::StartProcess() {
    if (!_connection) throw InvalidOperationError("Cannot \"StartProcess()\" before \"Construct(...)\" ");
    _process.Start(KeepConnected(), *this);
}

void ConnectionRefresher::Dispose() {
    _connected.reset();
    _process.Stop();
    _pingProcess.Stop();
    _lostConnection.reset();
    _ping.reset();
    // The exchange empties the field first, so a repeated Dispose skips this.
    if (const auto exchanger = std::exchange(_exchanger, nullptr)) exchanger->Received().Remove(this);
    if (const auto connection = std::exchange(_connection, nullptr)) connection->Disconnected().Remove(this);
    Log<ConnectionRefresher>::Info("Disposed");
}

void ConnectionRefresher::OnFocusChanged(bool focus) {
    // Without a connection, before Construct or after Dispose, there is nothing to probe.
    if (focus && _connection) _pingProcess.Start(CheckByPing(), *this);
}

Routine ConnectionRefresher::KeepConnected() {
    co_await Reconnect();
    // A failed round leaves the flag empty or false, and either ends the loop.
    while (_connected == true) {
        co_await Until([this] { return _connected != true; });
        co_await Reconnect();
    }
    _lostConnection->Show("ConnectionRefresher failed");
}

Routine ConnectionRefresher::Reconnect() {
    for (int attempt = 0; attempt < _attempts; ++attempt) {
        Log<ConnectionRefresher>::Warn(Format("Try reconnect, attempt: {0}", attempt));
        // Only the first attempt of a round asks to keep the address. With 9 attempts, number 0
        // keeps it and 1 to 8 ask for a change.
        if (co_await TryConnect(/*changeUrl=*/attempt != 0)) {
            _connected = true;
            co_return;
        }
        co_await Seconds(_delay);
    }
}

Task<bool> ConnectionRefresher::TryConnect(bool changeUrl) {
    try {
        co_return co_await _connection->Connect(changeUrl);
    } catch (...) {
        // An exception is reported and counts as a failed attempt, so it can't end the retry loop.
        Console::Unhandled(std::current_exception());
        co_return false;
    }
}

Routine ConnectionRefresher::CheckByPing() {
    // Must be cleared before the ping goes out, or earlier traffic would pass for an answer.
    _heardSincePing = false;
    // Not awaited, since the ping may run through its own time-outs while this check has a shorter
    // limit.
    _ping->Ping().Detach();
    co_await Seconds(_pingMaxDelay);
    if (!_heardSincePing) OnDropped();
}

void ConnectionRefresher::OnDropped() {
    // Start-up takes any value to mean that the first connection stands.
    if (_connected) _connected = false;
}
