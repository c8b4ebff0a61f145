#pragma once

// The time a class gives its pupils for a game, set as the class folder is: key "temps" in the
// school's settings (/etc/xdg/fractions/fractions.conf), the user's own settings over it, and
// --temps over both. Values: "normal" (the default), "x2" and "x3" (the game clock two or three
// times slower), "illimite" (no clock: the pupil ends the game with "Terminer").

#include "engine/timeallowance.h"

#include <QString>

#include <optional>

struct TimeSetting
{
    engine::TimeAllowance allowance = engine::TimeAllowance::Normal;
    QString refused; // what the teacher must be told, in French, of a value refused; empty when none
};

// The allowance a value names, whatever its case and spaces around it ("illimité" too);
// nothing for any other value.
std::optional<engine::TimeAllowance> timeAllowanceNamed(const QString &value);

// The allowance chosen; commandLine is the value of --temps, empty when not given. A value
// refused, wherever it is set, leaves the normal time and says so.
TimeSetting chooseTimeAllowance(const QString &commandLine);
