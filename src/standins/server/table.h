#pragma once

#include <map>
#include <ranges>

#include "engine/core/json_mapping.h"
#include "engine/platform/database.h"

namespace standins {

class ITable {
public:
    virtual ~ITable() = default;

    virtual void Load(engine::Database& database) = 0;
    /// Writes what has changed since the last Keep or Undo.
    virtual void Save(engine::Database& database) const = 0;
    virtual void Keep() = 0;
    virtual void Undo() = 0;
};

/// Rows by id, held in memory and stored as JSON. They are handed out const, and Edit remembers how a row was, so that
/// a refused action can be undone and a finished one writes only what it touched.
template <class Row, auto kId>
class Table final : public ITable {
public:
    explicit Table(std::string kind) : _kind(std::move(kind)) {}

    auto All() const { return std::views::values(_rows); }
    const Row* Find(int id) const { return _rows.contains(id) ? &_rows.at(id) : nullptr; }

    template <class Predicate>
    const Row* FindIf(Predicate matches) const {
        const auto found = std::ranges::find_if(_rows, [&](const auto& entry) { return matches(entry.second); });
        return found == _rows.end() ? nullptr : &found->second;
    }

    Row& Add(Row row) {
        const int id = row.*kId;
        Remember(id);
        return _rows[id] = std::move(row);
    }

    /// The same row, to change.
    Row& Edit(const Row& row) {
        Remember(row.*kId);
        return _rows.at(row.*kId);
    }

    template <class Predicate>
    void EraseIf(Predicate matches) {
        std::erase_if(_rows, [&](const auto& entry) {
            if (!matches(entry.second)) return false;
            Remember(entry.first);
            return true;
        });
    }

    void Load(engine::Database& database) override {
        for (const auto& stored : database.Run("SELECT json FROM records WHERE kind = ?", {_kind})) {
            Row row = engine::FromJson<Row>(engine::Json::Parse(std::get<std::string>(stored[0])));
            _rows.emplace(row.*kId, std::move(row));
        }
    }

    void Save(engine::Database& database) const override {
        for (const auto& [id, before] : _touched) {
            if (const Row* row = Find(id)) {
                database.Run("REPLACE INTO records VALUES (?, ?, ?)", {_kind, id, engine::ToJson(*row).Dump()});
            } else {
                database.Run("DELETE FROM records WHERE kind = ? AND id = ?", {_kind, id});
            }
        }
    }

    void Keep() override { _touched.clear(); }

    void Undo() override {
        for (auto& [id, before] : _touched) {
            if (before)
                _rows[id] = std::move(*before);
            else
                _rows.erase(id);
        }
        _touched.clear();
    }

private:
    void Remember(int id) {
        if (!_touched.contains(id)) _touched[id] = Find(id) ? std::optional(*Find(id)) : std::nullopt;
    }

    std::string _kind;
    std::map<int, Row> _rows;
    std::map<int, std::optional<Row>> _touched;
};

} // namespace standins
