/*
 * Declares the builders that equip both point components with nodes and templates.
 */
#pragma once

class BuildPoints;
class DirtyPointsPresenter;

void BuildBuildPoints(BuildPoints& points);
void BuildDirtyPoints(DirtyPointsPresenter& presenter);
