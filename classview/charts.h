#pragma once

// The charts of the teacher's view, built from the figures alone so that the window, the
// printed report and the tests draw the same ones. The caller owns the chart returned.

#include "pupils/classoverview.h"

#include <QDate>

#include <span>
#include <vector>

class QChart;

// The points of each dated game against its date, so that holidays show as gaps, with the pass
// mark as a dashed line drawn over the points. Series names: "Points", "Seuil de passage (10
// points)".
QChart *pointsChart(std::span<const PlayedGame> games);

// The level each dated game was played at, as a step line, on its own scale 1 to 10.
QChart *levelChart(std::span<const PlayedGame> games);

// How many pupils play at each level 1 to 10, and how many have finished, in a bar apart.
QChart *levelsChart(const LevelCounts &pupils);

// Games of each week, the first week starting on `firstMonday`.
QChart *weeksChart(const std::vector<int> &games, QDate firstMonday);
