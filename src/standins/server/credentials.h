#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/platform/database.h"
#include "standins/server/limits.h"

namespace standins {

/// SHA-256, in hexadecimal.
std::string Hash(std::string_view secret);

/// How often something happened, by key, within the last window. Kept in memory only.
template <class Key>
class WindowCount {
public:
    WindowCount(int most, int64_t windowMs) : _most(most), _windowMs(windowMs) {}

    /// It has happened as often as it may for now.
    bool Full(const Key& key, int64_t now) {
        for (auto entry = _times.begin(); entry != _times.end();) {
            std::deque<int64_t>& times = entry->second;
            while (!times.empty() && times.front() <= now - _windowMs) times.pop_front();
            entry = times.empty() ? _times.erase(entry) : std::next(entry);
        }
        const auto found = _times.find(key);
        return found != _times.end() && std::ssize(found->second) >= _most;
    }
    void Add(const Key& key, int64_t now) { _times[key].push_back(now); }

private:
    int _most;
    int64_t _windowMs;
    std::map<Key, std::deque<int64_t>> _times;
};

/// Who holds which device, token and ad id, and which PINs are out. Only hashes of them are kept.
class Credentials {
public:
    static constexpr int64_t kTokenLifeMs = 24 * 3'600'000;

    /// An account on one device.
    struct Holder {
        int userId = 0;
        std::string deviceHash;
        /// Of the token that the holder signed in with last, or was given by that sign-in.
        std::string tokenHash;
    };

    Credentials(engine::Database& database, std::filesystem::path mailbox, const Limits& limits);

    /// The user id is 0 for a device that has no account.
    Holder OfDevice(std::string_view deviceId);
    void LinkDevice(const Holder& holder);
    void UnlinkDevice(const Holder& holder);

    /// Gives the new token, and makes it the holder's. The one that it renews, if any, lasts only the grace longer
    /// once the new one is used; beyond the device's limit the tokens of the account that expire first go.
    std::string IssueToken(Holder& holder, int64_t now, std::optional<std::string> renewed = std::nullopt);
    /// The token signs in, or acts on its link: so its answer came, and the token that it renewed may go.
    void Used(const std::string& tokenHash, int64_t now);
    /// Signing in with a token uses it.
    std::optional<Holder> OfToken(std::string_view token, int64_t now);
    /// The token still signs in.
    bool Live(const std::string& tokenHash, int64_t now);
    void RevokeTokens(const Holder& holder);

    void SetAdUser(std::string_view adUserId, int userId);
    /// 0 when nobody has it.
    int OfAdUser(std::string_view adUserId);

    /// Replaces the PIN that this account was last sent at this address; refuses when the address had its share.
    void MailPin(int userId, const std::string& email, int64_t now);
    /// Uses the PIN up, or refuses. A wrong guess counts even though its request is undone, and counts against the
    /// account at the address whatever PIN it was for.
    void RedeemPin(int userId, const std::string& email, std::string_view pin, int64_t now);
    const std::filesystem::path& Mailbox() const { return _mailbox; }

    void Forget(int userId);

    /// Guest accounts made, by the address that asked.
    WindowCount<std::string> newAccounts;

private:
    struct Pin {
        std::string hash;
        int64_t expires = 0;
        int attemptsLeft = 0;
    };

    engine::Database& _database;
    std::filesystem::path _mailbox;
    const Limits& _limits;
    std::map<std::pair<int, std::string>, Pin> _pins;
    WindowCount<std::string> _mailed;
    WindowCount<std::pair<int, std::string>> _wrongPins;
};

} // namespace standins
