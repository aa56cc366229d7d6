/*
 * Wraps one SQLite connection. Run takes a prepared statement from the cache, binds the
 * parameters, steps through all the rows and leaves the statement rewound for its next use. Check
 * turns a failing status into an exception, and Transaction groups several runs, rolling back if
 * it is destroyed while still open.
 */
#include "engine/platform/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt& statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(&statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(&statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means no copy is made, so the text must live until the statement is
        // rewound. Run's parameters do.
        return sqlite3_bind_text64(&statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(&statement, index);
}

Database::Value Column(sqlite3_stmt& statement, int index) {
    switch (sqlite3_column_type(&statement, index)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(&statement, index));
        case SQLITE_FLOAT: return sqlite3_column_double(&statement, index);
        default:
            // Blobs arrive here too. The text is fetched before its size, as the fetch may convert
            // the value, and the explicit size keeps embedded zeros.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(&statement, index));
            return text ? std::string(text, sqlite3_column_bytes(&statement, index)) : std::string();
    }
}

void Rewind(sqlite3_stmt* statement) {
    // The status is not needed: a reset only repeats the error of the last step, which Run has
    // checked.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace

void CreatePrivateFile(const std::filesystem::path& path) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // An existing file is not opened: closing it would drop the locks that SQLite holds on it in this process.
    if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly); file >= 0)
        close(file);
    // Also catches a folder or file that could not be made, since chmod then fails.
    if (chmod(path.c_str(), kOwnerOnly) != 0) throw DatabaseError("Cannot create " + path.string());
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    // Takes the write lock at the start, so a competing writer is met here and not halfway
    // through.
    _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a commit or
    // after SQLite's own rollback. Run is avoided because it can throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
}

Database::Database(const std::filesystem::path& path) : _path(path) {
    // SQLite gives its journal files the permissions of the main one.
    CreatePrivateFile(path);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, because SQLite usually returns a handle even when opening fails. It
    // must be closed, and Check reads its message.
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const std::string& sql, std::initializer_list<Value> parameters) {
    // The cache keeps ownership; this pointer only rewinds, even when a check below throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&Rewind)> statement(&Prepared(sql), Rewind);
    int index = 0;
    // Parameters count from 1, columns from 0.
    for (const Value& parameter : parameters) Check(Bind(*statement, ++index, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        Row& row = rows.emplace_back(sqlite3_column_count(statement.get()));
        for (int column = 0; column < std::ssize(row); ++column) row[column] = Column(*statement, column);
    }
    Check(status);
    return rows;
}

// Cached by the exact text, so values belong in parameters: each new text adds an entry that stays
// as long as the database. A failed prepare leaves a null entry, which is tried again next time.
sqlite3_stmt& Database::Prepared(const std::string& sql) {
    auto& cached = _statements[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr));
        if (!statement) throw DatabaseError("The statement is empty");
        cached.reset(statement);
    }
    return *cached;
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    const std::string message = _path.string() + ": " + sqlite3_errmsg(_connection.get());
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedDatabaseError(message);
    throw DatabaseError(message);
}

void Database::Release::operator()(sqlite3* connection) const {
    // SQLite will not close a connection that still has statements. _statements is declared after
    // _connection and is therefore destroyed first.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

} // namespace engine
