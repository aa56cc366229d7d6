#pragma once

#include <map>
#include <optional>

#include "engine/platform/database.h"

namespace standins {

/// SHA-256, in hexadecimal.
std::string Hash(std::string_view secret);

/// Who holds which device, token and ad id, and which PINs are out. Only hashes of them are kept.
class Credentials {
public:
    static constexpr int64_t kTokenLifeMs = 24 * 3'600'000;

    /// An account on one device.
    struct Holder {
        int userId = 0;
        std::string deviceHash;
    };

    Credentials(engine::Database& database, std::filesystem::path mailbox);

    /// The user id is 0 for a device that has no account.
    Holder OfDevice(std::string_view deviceId);
    void LinkDevice(const Holder& holder);
    void UnlinkDevice(const Holder& holder);

    std::string IssueToken(const Holder& holder, int64_t now);
    std::optional<Holder> OfToken(std::string_view token, int64_t now);
    void RevokeTokens(const Holder& holder);

    void SetAdUser(std::string_view adUserId, int userId);
    /// 0 when nobody has it.
    int OfAdUser(std::string_view adUserId);

    /// Replaces the PIN that this account was last sent at this address.
    void MailPin(int userId, const std::string& email, int64_t now);
    /// Uses the PIN up, or refuses. A wrong guess counts even though its request is undone.
    void RedeemPin(int userId, const std::string& email, std::string_view pin, int64_t now);
    const std::filesystem::path& Mailbox() const { return _mailbox; }

    void Forget(int userId);

private:
    struct Pin {
        std::string hash;
        int64_t expires = 0;
        int attemptsLeft = 0;
    };

    engine::Database& _database;
    std::filesystem::path _mailbox;
    std::map<std::pair<int, std::string>, Pin> _pins;
};

} // namespace standins
