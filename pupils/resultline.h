#pragma once

// The line a recorded game leaves in a pupil file, built and read back:
//   <date> -> Niveau <level> - Fractionner une unité : <points> point(s).
// The date is whatever short date the user's locale wrote on the day. The activity's name tells
// the game apart, as the table of activities (core/activities.h) names each recorded number.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The result line of a game of a recorded activity (any other is written as activity 1).
std::string resultLine(const std::string &date, int level, int activity, int points);

// The name of a recorded activity as its result lines write it (any other: activity 1's).
std::string_view activityName(int activity);

struct ResultLine
{
    std::string dateText; // as written, without the spaces around it
    std::optional<std::chrono::year_month_day> date; // when the text can be read as a date
    int level = 0;
    int activity = 0; // a number the table of activities records
    int points = 0;
};

// The parts of a result line. Spaces and tabs may be doubled or missing around the fixed
// words (a hand-edited file). Anything else gives nothing: another text, a truncated line,
// a line in another encoding than UTF-8, a negative or oversized number.
std::optional<ResultLine> parseResultLine(std::string_view line);

// A short date in any locale's form: numbers separated by "/", ".", "-" or spaces
// ("15/12/2026", "12/15/26", "2026-12-15", "15.12.26"), or with the month's name in French,
// English, German, Spanish or Italian, full or abbreviated ("15 déc. 2026", "Dec 15, 2026").
// A year of four digits may come first or last; a two-digit year is of the 2000s. When the
// day and the month could each be the other (3/4/2026), the day comes first, as in French;
// the month comes first only when the first number cannot be a month (12/15/26).
std::optional<std::chrono::year_month_day> parseShortDate(std::string_view text);
