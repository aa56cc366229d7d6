/*
 * Opens the database, loads the tables into memory and keeps the two in step. Transact runs a
 * change on the rows in memory, saves the touched ones in one transaction, and on any exception
 * puts the rows back and drops the pending pushes.
 */
#include "standins/server/realm.h"

#include "engine/core/clock.h"

namespace standins {

Realm::Realm(World content, const std::filesystem::path& dataFolder, Limits limits)
    : world(std::move(content)),
      limits(limits),
      database(dataFolder / "server.db"),
      credentials(database, dataFolder / "mailbox.txt", this->limits),
      random(engine::WallClock::UnixMs()) {
    database.Run("CREATE TABLE IF NOT EXISTS records (kind TEXT, id INTEGER, json TEXT, PRIMARY KEY (kind, id))");
    database.Run("CREATE TABLE IF NOT EXISTS receipts (hash TEXT PRIMARY KEY)");
    database.Run("CREATE TABLE IF NOT EXISTS dragons_saves (user INTEGER PRIMARY KEY, json TEXT)");
    for (ITable* table : Tables()) table->Load(database);
}

std::vector<Push> Realm::Transact(const std::function<void()>& change) {
    _now = engine::WallClock::UnixMs();
    try {
        engine::Database::Transaction transaction(database);
        change();
        for (const ITable* table : Tables()) table->Save(database);
        transaction.Commit();
    } catch (...) {
        for (ITable* table : Tables()) table->Undo();
        _pushes.clear();
        throw;
    }
    // The old rows are forgotten only after the commit, because a failing Save or Commit still
    // needs them for Undo.
    for (ITable* table : Tables()) table->Keep();
    return std::exchange(_pushes, {});
}

int Realm::NewId() {
    // The counter is itself a row, so it survives a restart and is undone with a failed change.
    // The first call adds it with last at 0 and gives 1.
    const Counter* counter = _counters.Find(Counter().id);
    return ++(counter ? _counters.Edit(*counter) : _counters.Add({})).last;
}

} // namespace standins
