#pragma once

class RoadsBuilder;
class RoadsNeed;

/// Roads along the edges of cells, with crossings on their corners.
void BuildRoadsBuilder(RoadsBuilder& builder);
/// Asks for a road all around the cell in whose middle it stands.
void BuildRingRoadNeed(RoadsNeed& need);
