#pragma once

#include "minigame/ui/models/scenery.h"

namespace Emberfold::models {

void Cottage(ShapeBuilder& shape, Color roof);
void Hut(ShapeBuilder& shape, Color roof);
/// The house that may hold an hourglass.
void ClockHouse(ShapeBuilder& shape, const Land& land);
void ScalesHouse(ShapeBuilder& shape, const Land& land);
void Mansion(ShapeBuilder& shape, const Land& land);
void CrystalTower(ShapeBuilder& shape, const Land& land);
void CrystalFort(ShapeBuilder& shape, const Land& land);

/// A side castle looks the same from all four sides. Its roofs are white, to take the colour of its order.
void CastleWalls(ShapeBuilder& shape);
void CastleRoofs(ShapeBuilder& shape);
/// What is left when it has been taken.
void BastionWalls(ShapeBuilder& shape);
void BastionRoofs(ShapeBuilder& shape);
void Banner(ShapeBuilder& shape);

void Wall(ShapeBuilder& shape, float height);
/// Two towers three cells apart, with a door between them or its remains.
void Gatehouse(ShapeBuilder& shape, Color roof, float height, bool broken);
/// Stands beyond the final gate, off the board.
void Keep(ShapeBuilder& shape);
void Princess(ShapeBuilder& shape);

void Den(ShapeBuilder& shape, const Land& land);
void Nest(ShapeBuilder& shape, const Land& land);
void SpellTower(ShapeBuilder& shape, const Land& land);

} // namespace Emberfold::models
