/*
 * Ties accounts to what proves them: hashes of devices, tokens and ad ids in database tables, and
 * PINs with their counters in memory. A sign-in finds its account through a device, a token or a
 * PIN, and IssueToken then files a fresh token under that account and device. A renewed token
 * stays valid beside its successor until Used sees the successor at work and shortens the old
 * one's life. Nothing here opens a transaction, so a caller that wraps these calls in one can undo
 * the table changes, but not the PINs and counters.
 */
#include "standins/server/credentials.h"

#include <openssl/sha.h>
#include <fstream>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "standins/server/refusal.h"

namespace standins {
namespace {

constexpr int kPinDigits = 9;
constexpr int kPinAttempts = 5;
constexpr int64_t kPinLifeMs = 10 * 60'000;

// Reads the first column of the first row, so a query must select the user first. No row gives 0,
// which callers take as nobody.
int FirstId(const std::vector<engine::Database::Row>& rows) {
    return rows.empty() ? 0 : static_cast<int>(std::get<int64_t>(rows[0][0]));
}

} // namespace

std::string Hash(std::string_view secret) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    std::string hex;
    // The high half of the byte comes first: 167 gives 167 / 16 = 10, so 'a', then 167 % 16 = 7,
    // so "a7".
    for (const unsigned char byte : digest) hex += {kDigits[byte / 16], kDigits[byte % 16]};
    return hex;
}

Credentials::Credentials(engine::Database& database, std::filesystem::path mailbox, const Limits& limits)
    : newAccounts(limits.accountsPerAddress, limits.accountWindowMs),
      _database(database),
      _mailbox(std::move(mailbox)),
      _limits(limits),
      _mailed(limits.pinsPerAddress, limits.pinWindowMs),
      _wrongPins(limits.wrongPinsPerAddress, limits.pinWindowMs) {
    // The hash is the primary key here and in ad_users, so one device or ad id leads to one
    // account at most.
    _database.Run("CREATE TABLE IF NOT EXISTS devices (hash TEXT PRIMARY KEY, user INTEGER)");
    _database.Run("CREATE TABLE IF NOT EXISTS ad_users (hash TEXT PRIMARY KEY, user INTEGER)");
    _database.Run(
        "CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, user INTEGER, device TEXT, expires INTEGER)");
    _database.Run("CREATE TABLE IF NOT EXISTS renewals (hash TEXT PRIMARY KEY, renewed TEXT)");
}

Credentials::Holder Credentials::OfDevice(std::string_view deviceId) {
    const std::string hash = Hash(deviceId);
    return {FirstId(_database.Run("SELECT user FROM devices WHERE hash = ?", {hash})), hash};
}

void Credentials::LinkDevice(const Holder& holder) {
    // A device that led to another account now leads to this one instead, because the row with the
    // same hash is replaced.
    _database.Run("REPLACE INTO devices VALUES (?, ?)", {holder.deviceHash, holder.userId});
}

void Credentials::UnlinkDevice(const Holder& holder) {
    // The user must match too: somebody signed in by PIN on a guest's device must not remove the
    // guest's link.
    _database.Run("DELETE FROM devices WHERE hash = ? AND user = ?", {holder.deviceHash, holder.userId});
}

std::string Credentials::IssueToken(Holder& holder, int64_t now, std::optional<std::string> renewed) {
    const std::string token = engine::NewGuid();
    // A token is dead in the very millisecond of its expiry, which matches the "expires > ?" in
    // OfToken and Live.
    _database.Run("DELETE FROM tokens WHERE expires <= ?", {now});
    holder.tokenHash = Hash(token);
    _database.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                  {holder.tokenHash, holder.userId, holder.deviceHash, now + kTokenLifeMs});
    // The renewed token goes once the new one is seen in use: until then its answer may have been lost on the way.
    if (renewed) _database.Run("INSERT INTO renewals VALUES (?, ?)", {holder.tokenHash, *renewed});
    // Skips the tokens that expire last and deletes the rest, as LIMIT -1 sets no bound. With a
    // limit of 3 and 5 tokens, the 2 that expire first go.
    _database.Run(
        "DELETE FROM tokens WHERE hash IN (SELECT hash FROM tokens WHERE user = ? AND device = ? "
        "ORDER BY expires DESC LIMIT -1 OFFSET ?)",
        {holder.userId, holder.deviceHash, _limits.tokensPerDevice});
    // A renewal whose new token is gone can never be seen in use, so its row has no more purpose.
    _database.Run("DELETE FROM renewals WHERE hash NOT IN (SELECT hash FROM tokens)");
    return token;
}

void Credentials::Used(const std::string& tokenHash, int64_t now) {
    const auto rows = _database.Run("SELECT renewed FROM renewals WHERE hash = ?", {tokenHash});
    if (rows.empty()) return;
    // The renewed token goes, and with it the other renewals of it whose answers never came: nobody holds those.
    const std::string renewed = std::get<std::string>(rows[0][0]);
    // MIN can shorten a life but never lengthen it: with a grace of 5000 at time 100000, a token
    // due at 900000 now ends at 105000, while one due at 103000 keeps its time. The token in use
    // renewed the same one, so "hash != ?" has to spare it.
    _database.Run(
        "UPDATE tokens SET expires = MIN(expires, ?) WHERE hash = ? OR "
        "(hash != ? AND hash IN (SELECT hash FROM renewals WHERE renewed = ?))",
        {now + _limits.renewalGraceMs, renewed, tokenHash, renewed});
    // Later uses of the token find no row and return early, so the grace runs from the first use
    // and isn't extended.
    _database.Run("DELETE FROM renewals WHERE renewed = ?", {renewed});
}

std::optional<Credentials::Holder> Credentials::OfToken(std::string_view token, int64_t now) {
    const std::string hash = Hash(token);
    const auto rows = _database.Run("SELECT user, device FROM tokens WHERE hash = ? AND expires > ?", {hash, now});
    if (rows.empty()) return std::nullopt;
    Used(hash, now);
    return Holder{FirstId(rows), std::get<std::string>(rows[0][1]), hash};
}

// Unlike OfToken this only looks, and doesn't count as a use of the token.
bool Credentials::Live(const std::string& tokenHash, int64_t now) {
    return !_database.Run("SELECT 1 FROM tokens WHERE hash = ? AND expires > ?", {tokenHash, now}).empty();
}

void Credentials::RevokeTokens(const Holder& holder) {
    _database.Run("DELETE FROM tokens WHERE user = ? AND device = ?", {holder.userId, holder.deviceHash});
}

void Credentials::SetAdUser(std::string_view adUserId, int userId) {
    _database.Run("REPLACE INTO ad_users VALUES (?, ?)", {Hash(adUserId), userId});
}

int Credentials::OfAdUser(std::string_view adUserId) {
    return FirstId(_database.Run("SELECT user FROM ad_users WHERE hash = ?", {Hash(adUserId)}));
}

void Credentials::MailPin(int userId, const std::string& email, int64_t now) {
    // Counted by address, whichever account asks, and before the write, so a failed write uses up
    // a share too.
    Require(!_mailed.Full(email, now), Refusal::ERR_TOO_MANY_PINS);
    _mailed.Add(email, now);
    std::string pin;
    while (pin.size() < kPinDigits) pin += static_cast<char>('0' + engine::SecureRandom() % 10);

    engine::CreatePrivateFile(_mailbox);
    // std::endl flushes, so a failed write shows in the stream here. The throw comes before the
    // new PIN is recorded, which leaves the previous one in force.
    if (!(std::ofstream(_mailbox, std::ios::app) << email << '\t' << pin << std::endl)) {
        throw engine::FileError("Cannot write " + _mailbox.string());
    }
    std::erase_if(_pins, [now](const auto& entry) { return entry.second.expires <= now; });
    _pins[{userId, email}] = {Hash(pin), now + kPinLifeMs, kPinAttempts};
}

void Credentials::RedeemPin(int userId, const std::string& email, std::string_view pin, int64_t now) {
    Require(!_wrongPins.Full({userId, email}, now), Refusal::ERR_TOO_MANY_GUESSES);
    const auto found = _pins.find({userId, email});
    Require(found != _pins.end(), Refusal::ERR_PIN_EXPIRED);
    Pin& sent = found->second;
    Require(now < sent.expires && sent.attemptsLeft > 0, Refusal::ERR_PIN_EXPIRED);
    // The fifth guess takes this from 1 to 0, and a sixth is refused above even if it is right. A
    // newly mailed PIN starts again at 5, but _wrongPins goes on counting across PINs.
    --sent.attemptsLeft;
    // Has to come before the Require below, which throws on a wrong PIN.
    if (sent.hash != Hash(pin)) _wrongPins.Add({userId, email}, now);
    Require(sent.hash == Hash(pin), Refusal::ERR_WRONG_PIN);
    _pins.erase(found);
}

// Renewals of the deleted tokens stay until the next IssueToken clears them.
void Credentials::Forget(int userId) {
    _database.Run("DELETE FROM devices WHERE user = ?", {userId});
    _database.Run("DELETE FROM ad_users WHERE user = ?", {userId});
    _database.Run("DELETE FROM tokens WHERE user = ?", {userId});
}

} // namespace standins
