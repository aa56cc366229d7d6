/*
 * Loads the dialogue characters from a JSON asset and offers them by id through IdCatalog, with
 * two sprites and a translated name for each.
 */
#pragma once

#include "engine/platform/localization.h"
#include "engine/render/sprite.h"
#include "state/client_catalogs/catalog.h"

namespace Core::Catalogs {

struct Person : CatalogUnit {
    int _id = 0;
    std::string _nameKey;
    std::string _fallbackName;
    engine::Sprite _gfx;
    engine::Sprite _previewGfx;
    JSON_FIELDS(Person, _id, _nameKey, _fallbackName, _gfx, _previewGfx)

    int Id() const { return _id; }
    const engine::Sprite& Gfx() const { return _gfx; }
    const engine::Sprite& PreviewGfx() const { return _previewGfx; }
    // Translated anew at each call and returned by value; the entry's fallback name goes along
    // with the key.
    std::string Name() const { return engine::Localization::Translate(_nameKey, _fallbackName); }
};
using IPerson = const Person;

/// The characters of the dialogues.
class PersonCatalog final : public IdCatalog<Person> {
public:
    PersonCatalog() : IdCatalog("catalogs/persons.json") {}
};

} // namespace Core::Catalogs

using Core::Catalogs::PersonCatalog, Core::Catalogs::IPerson;
