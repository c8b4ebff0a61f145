#pragma once

// A pupil's status said in words: its name for the table, the reason behind it, and the count
// of each at the top of the class.

#include "pupils/pupilstatus.h"

#include <QColor>
#include <QList>
#include <QString>

// Every status, in the order of urgency the table and the counts show them in.
const QList<PupilStatus::Kind> &allStatuses();

// "en difficulté", "inactif depuis 23 jours", "n'a pas encore joué", "a terminé les 10 niveaux",
// "progresse".
QString statusText(const PupilStatus &status);
// The kind alone, as a filter offers it: "En difficulté", "Inactif", …
QString statusName(PupilStatus::Kind kind);
// Why, in one sentence ending with a full stop.
QString statusReason(const PupilStatus &status);
// "4 en difficulté", "3 inactifs", "1 n'a pas encore joué", "2 ont terminé", "18 progressent".
QString statusCount(PupilStatus::Kind kind, qsizetype count);
// The background of the pupil's row, invalid for none.
QColor statusColour(PupilStatus::Kind kind);
