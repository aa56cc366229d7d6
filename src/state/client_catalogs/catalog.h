#pragma once

#include "engine/core/assets.h"

namespace Core::Catalogs {

/// An authored table in assets/catalogs/: units that are looked up by key, and a default for every other key.
/// The game's tables are globals: `Global<AvatarCatalog>()[avatarId].Sprite()`.
template <class TUnit, class TKey>
class Catalog {
public:
    virtual ~Catalog() = default;

    const std::vector<TUnit>& Collection() const { return _table.units; }

    const TUnit& Get(const TKey& key) const {
        const auto found = std::ranges::find_if(_table.units, [&](const TUnit& unit) { return Predicate(unit, key); });
        return found != _table.units.end() ? *found : *_table.fallback;
    }
    const TUnit& operator[](const TKey& key) const { return Get(key); }

protected:
    explicit Catalog(const std::string& asset) : _table(engine::Assets::Load<Table>(asset)) {
        if (!_table.fallback) throw engine::FileError(asset + ": the default entry is missing");
    }

    virtual bool Predicate(const TUnit& unit, const TKey& key) const = 0;

private:
    struct Table {
        std::vector<TUnit> units;
        std::optional<TUnit> fallback;
        JSON_FIELDS(Table, units, fallback)
        static std::string_view JsonKey(std::string_view member) { return member == "fallback" ? "default" : member; }
    };

    Table _table;
};

/// A catalog whose units answer to their id.
template <class TUnit, class TKey = int>
class IdCatalog : public Catalog<TUnit, TKey> {
protected:
    using Catalog<TUnit, TKey>::Catalog;

    bool Predicate(const TUnit& unit, const TKey& key) const final { return unit.Id() == key; }
};

/// The base of a unit, whose file spells its fields without their underscore.
struct CatalogUnit {
    static std::string_view JsonKey(std::string_view member) { return member.substr(1); }
};

} // namespace Core::Catalogs
