#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct DatabaseError : FileError {
    using FileError::FileError;
};

/// The file is not a sound database, as opposed to being busy, full or out of reach.
struct DamagedDatabaseError : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// An SQLite file that only its owner can read. What is committed survives the process being killed.
///
///     Database::Transaction transaction(database);
///     database.Run("INSERT INTO notes VALUES (?, ?)", {id, text});
///     transaction.Commit();
class Database {
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& _database;
    };

    /// Creates the file and its folder when they are missing. Here and below, failures throw DatabaseError.
    explicit Database(const std::filesystem::path& path);

    /// Runs one statement, with a parameter for each "?", and returns the rows it selects.
    std::vector<Row> Run(const std::string& sql, std::initializer_list<Value> parameters = {});

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt& Prepared(const std::string& sql);
    void Check(int status) const;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Release> _connection;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Release>> _statements;
};

/// Makes an empty file that only its owner can read, with its folder, or restricts the file that is there.
void CreatePrivateFile(const std::filesystem::path& path);

} // namespace engine
