#pragma once

// A pupil's status said in words: its name for the table, the reason behind it, and the count
// of each at the top of the class.

#include "pupils/classoverview.h"
#include "pupils/pupilstatus.h"

#include <QColor>
#include <QList>
#include <QString>

// Every status, in the order of urgency the table and the counts show them in.
const QList<PupilStatus::Kind> &allStatuses();

// "en difficulté", "stagne", "inactif depuis 23 jours", "trop peu de parties", "n'a pas encore
// joué", "a terminé les 10 niveaux", "progresse".
QString statusText(const PupilStatus &status);
// The kind alone, as a filter offers it: "En difficulté", "Inactif", …
QString statusName(PupilStatus::Kind kind);
// Why, in sentences ending with a full stop; the week's games left early and time played
// follow when there are some.
QString statusReason(const PupilStatus &status, const WeekFigures &week = {});
// "0 point", "1,5 point", "2 points", "5,2 points": points as French writes them, below 2 singular.
QString pointsText(double points);
// "4 en difficulté", "3 inactifs", "1 n'a pas encore joué", "2 ont terminé", "18 progressent".
QString statusCount(PupilStatus::Kind kind, qsizetype count);
// The background of the pupil's row, invalid for none.
QColor statusColour(PupilStatus::Kind kind);
