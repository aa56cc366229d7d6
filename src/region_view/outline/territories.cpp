/*
 * Spawns a territory the first time an owner is asked for, and shares one material among that
 * owner's units. Each late update turns the camera's height into an opacity, and switches the
 * units on or off only when that crosses zero. A unit remembers its owner, so it can leave one
 * territory before it joins the next.
 */
#include "region_view/outline/territories.h"

#include "region_view/buildings/building_view.h"
#include "region_view/players.h"

void Territory::Init(const User& user) {
    // A copy for this owner, so that setting the colour and the fade leaves the template alone.
    // Units that registered earlier receive it in the loop below.
    _material = std::make_shared<engine::Material>(_toCopy);
    _material->SetColor(_color, _catalog[user]);
    for (const auto& [unit, _] : _units) unit->SetMaterial(_material);
}

void Territory::Register(AbstractTerritoryUnit& unit) {
    _units.try_emplace(Ref<AbstractTerritoryUnit>(unit));
    unit.SetMaterial(_material);
    // Empty until the first late update, which then sets every unit registered by that time.
    if (_active) unit.SetDrawn(*_active);
}

void Territory::Unregister(AbstractTerritoryUnit& unit) {
    unit.SetDrawn(false);
    _units.erase(Ref<AbstractTerritoryUnit>(unit));
}

void Territory::OnLateUpdate() {
    const float height = std::abs(_camera->Position().y - Node().Position().y);
    // With distances 10 and 30 and a maximum of 0.5, a height of 20 lies halfway and gives 0.25.
    const float opacity = _maxOpacity * engine::InverseLerp(_minDistance, _maxDistance, height);
    const bool shown = opacity > 0;
    if (shown && _material) _material->SetFloat(_opacity, opacity);
    // An empty optional equals neither true nor false, so the first pass always reaches the loop.
    if (std::exchange(_active, shown) == shown) return;
    for (const auto& [unit, _] : _units) unit->SetDrawn(shown);
}

void Territories::Register(AbstractTerritoryUnit& unit, int owner) {
    if (const auto territory = GetOrSpawn(owner)) return territory->Register(unit);
    unit.SetDrawn(false);
}

void Territories::Unregister(AbstractTerritoryUnit& unit, int owner) {
    if (const auto territory = _territories[owner]) territory->Unregister(unit);
}

Ref<Territory> Territories::GetOrSpawn(int owner) {
    // An unknown owner leaves an empty entry here, so the next request looks the user up again.
    Ref<Territory>& territory = _territories[owner];
    if (territory) return territory;
    if (const auto user = GetUser(owner)) {
        territory = _template.Instantiate(Node());
        territory->Init(*user);
    }
    return territory;
}

std::optional<User> Territories::GetUser(int owner) const {
    if (const auto user = FindPlayer(*_region, owner)) return user->Current();
    Console::Error(ToText(owner));
    return std::nullopt;
}

void AbstractTerritoryUnit::Register(int ownerId) {
    Unregister();
    _owner = ownerId;
    _territories->Register(*this, ownerId);
}

void AbstractTerritoryUnit::Unregister() {
    // The owner is cleared as it is read, so a second call, such as the one on destruction, does
    // nothing.
    if (const auto owner = std::exchange(_owner, std::nullopt); owner && _territories)
        _territories->Unregister(*this, *owner);
}

void TerritoryUnit::OnCreate() {
    _building->Inited().Subscribe(this,
                                  [this](const UnitPtr<Building>& building) { Register(building->Current().ownerId); });
}
