/*
 * Declares the functions that give a bare marker its widgets and point its fields at them; binding
 * it to game data comes afterwards.
 */
#pragma once

class BuildingMarker;
class BuildPointMarker;
class DirtyPointMarker;
class MarkersManager;
class BoidMarkers;
class OrderProgressMarker;
class ParkingMarker;
class PenaltyMarker;
class TownhallMarker;

// Only sets tuning values on the two, and adds no widgets.
void BuildMarkersManager(MarkersManager& manager, BoidMarkers& solver);

// Meant to run once per marker, as a second run would add a second set of widgets. The same goes
// for the builders below.
void BuildBuildingMarker(BuildingMarker& marker);
void BuildBuildPointMarker(BuildPointMarker& marker);
void BuildDirtyPointMarker(DirtyPointMarker& marker);
void BuildOrderProgressMarker(OrderProgressMarker& marker);
void BuildPenaltyMarker(PenaltyMarker& marker);
void BuildParkingMarker(ParkingMarker& marker);
/// With the contest's schedule on top.
void BuildContestParkingMarker(ParkingMarker& marker);
void BuildOwnTownhallMarker(TownhallMarker& marker);
void BuildNeighbourTownhallMarker(TownhallMarker& marker);
