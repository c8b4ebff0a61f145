#pragma once

// The charts of the teacher's view, built from the figures alone so that the window, the
// printed report and the tests draw the same ones. The caller owns the chart returned.

#include "pupils/classoverview.h"

#include <QDate>

#include <array>
#include <vector>

class QChart;

// Points of each game in order, the level each game was played at as a step line on the same
// scale, and the promotion threshold as a dashed line. Series names: "Points", "Niveau",
// "Seuil de passage (10 points)".
QChart *pupilChart(const PupilHistory &history);

// How many pupils play at each level 1 to 10.
QChart *levelsChart(const std::array<int, highestLevel> &pupils);

// Games of each week, the first week starting on `firstMonday`.
QChart *weeksChart(const std::vector<int> &games, QDate firstMonday);
