/*
 * Builds the text line of a played game, reads such a line back, and turns short dates of several
 * locales into calendar dates. Reading splits the line at its first arrow: the left part is kept
 * as text and handed to the date parser, the right part is consumed word by word by a cursor. A
 * date text that cannot be understood only leaves the date empty, while a mismatch on the right
 * rejects the whole line. The date parser cuts its text into runs of digits and letters, looks for
 * a month's name, then settles the order of the numbers from their widths and values.
 */
#include "resultline.h"

#include "core/activities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace {

// Reading uses these three pieces while resultLine spells the same text in its own literals:
// change both together, or newly written lines stop being read back.
constexpr std::string_view arrow = "->";
constexpr std::string_view levelWord = "Niveau";
constexpr std::string_view ending = "point(s).";

// A carriage return is no blank, so a line still ending in one is refused by the atEnd test of
// parseResultLine.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads a line from left to right; every step fails once one has failed.
class Cursor
{
public:
    explicit Cursor(std::string_view text)
        : rest_(text)
    { }

    void skipBlanks()
    {
        while (!rest_.empty() && isBlank(rest_.front()))
            rest_.remove_prefix(1);
    }

    // The word, after any blanks.
    bool expect(std::string_view word)
    {
        skipBlanks();
        // On a mismatch only blanks have been consumed, so another word can be tried at the same
        // place; parseResultLine relies on this to go through the activity names.
        if (!rest_.starts_with(word))
            return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    // A non-negative decimal number that fits in an int, after any blanks.
    std::optional<int> number()
    {
        skipBlanks();
        int value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        // Empty text and overflow come back as errors, and that test runs first so that front() is
        // not called on empty text. from_chars accepts a minus sign, hence the last test: "-3" is
        // refused.
        if (error != std::errc() || end == rest_.data() || rest_.front() == '-')
            return std::nullopt;
        rest_.remove_prefix(std::size_t(end - rest_.data()));
        return value;
    }

    bool atEnd()
    {
        skipBlanks();
        return rest_.empty();
    }

private:
    // What is left to read: a view into the caller's text, which must outlive the cursor.
    std::string_view rest_;
};

struct MonthName
{
    std::string_view name;
    unsigned month;
};

// Full names in lower case; an abbreviation is any start of one of them, three letters or more.
constexpr std::array monthNames{
    MonthName{"janvier", 1},   MonthName{"février", 2},  MonthName{"mars", 3},       MonthName{"avril", 4},
    MonthName{"mai", 5},       MonthName{"juin", 6},     MonthName{"juillet", 7},    MonthName{"août", 8},
    MonthName{"septembre", 9}, MonthName{"octobre", 10}, MonthName{"novembre", 11},  MonthName{"décembre", 12},
    MonthName{"january", 1},   MonthName{"february", 2}, MonthName{"march", 3},      MonthName{"april", 4},
    MonthName{"may", 5},       MonthName{"june", 6},     MonthName{"july", 7},       MonthName{"august", 8},
    MonthName{"september", 9}, MonthName{"october", 10}, MonthName{"november", 11},  MonthName{"december", 12},
    MonthName{"januar", 1},    MonthName{"februar", 2},  MonthName{"märz", 3},       MonthName{"juni", 6},
    MonthName{"juli", 7},      MonthName{"oktober", 10}, MonthName{"dezember", 12},  MonthName{"enero", 1},
    MonthName{"febrero", 2},   MonthName{"marzo", 3},    MonthName{"abril", 4},      MonthName{"mayo", 5},
    MonthName{"junio", 6},     MonthName{"julio", 7},    MonthName{"agosto", 8},     MonthName{"septiembre", 9},
    MonthName{"setiembre", 9}, MonthName{"octubre", 10}, MonthName{"noviembre", 11}, MonthName{"diciembre", 12},
    MonthName{"gennaio", 1},   MonthName{"febbraio", 2}, MonthName{"aprile", 4},     MonthName{"maggio", 5},
    MonthName{"giugno", 6},    MonthName{"luglio", 7},   MonthName{"settembre", 9},  MonthName{"ottobre", 10},
    MonthName{"dicembre", 12},
};

// The month a word names, when it names exactly one. Upper-case ASCII letters count as lower
// case; accented capitals are rare enough in dates to be left out.
std::optional<unsigned> monthOfWord(std::string_view word)
{
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    // The length counts bytes, not characters, so "mai" and "dé" both measure three.
    if (lower.size() < 3)
        return std::nullopt;
    std::optional<unsigned> found;
    for (const MonthName &candidate : monthNames) {
        if (!candidate.name.starts_with(lower))
            continue;
        // Languages may share a beginning as long as they agree on the month: "mar" fits mars,
        // march and marzo, all 3. "jui" fits juin (6) and juillet (7), so it names none.
        if (found && *found != candidate.month)
            return std::nullopt;
        found = candidate.month;
    }
    return found;
}

struct Token
{
    std::string_view text;
    bool digits;
};

// Runs of digits and runs of letters; everything else separates them. Bytes of 0x80 and
// above count as letters, so that UTF-8 month names ("déc", "märz") stay whole.
std::vector<Token> tokens(std::string_view text)
{
    std::vector<Token> found;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto kind = [&](std::size_t at) {
            const auto c = static_cast<unsigned char>(text[at]);
            return std::isdigit(c) ? 1 : (std::isalpha(c) || c >= 0x80) ? 2 : 0;
        };
        const int k = kind(i);
        if (k == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        // The run ends at the first byte of another kind: "15déc" gives two tokens, and "15 déc.
        // 2026" gives three, its dot dropped.
        while (end < text.size() && kind(end) == k)
            ++end;
        found.push_back({text.substr(i, end - i), k == 1});
        i = end;
    }
    return found;
}

// Expects a token made of digits only, which is why the outcome of from_chars is not checked: four
// digits give 9999 at most and cannot overflow.
std::optional<int> numberOf(std::string_view digits)
{
    if (digits.size() > 4)
        return std::nullopt;
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::optional<std::chrono::year_month_day> dateOf(int year, int month, int day, bool twoDigitYear)
{
    // The flag comes from the width as written, not from the value: "26" becomes 2026, while
    // "0026" stays the year 26.
    if (twoDigitYear)
        year += 2000;
    // Checked as plain ints first, because a token can be as large as 9999 and chrono's month and
    // day only hold values up to 255 reliably.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // ok() knows the length of each month: 30 February is refused, and 29 February passes only in
    // a leap year.
    return date.ok() ? std::optional(date) : std::nullopt;
}

} // namespace

std::string_view activityName(int activity)
{
    // The fallback is evaluated even when the activity has a name, so the strips game's first
    // number must itself be a recorded one.
    return core::recordedName(activity).value_or(*core::recordedName(core::stripsGame().firstNumber));
}

// The values are written unchecked; a negative level or number of points gives a line that
// parseResultLine refuses.
std::string resultLine(const std::string &date, int level, int activity, int points)
{
    return date + " -> Niveau " + std::to_string(level) + " - " + std::string(activityName(activity)) + " : "
        + std::to_string(points) + " point(s).";
}

std::optional<ResultLine> parseResultLine(std::string_view line)
{
    const std::size_t arrowAt = line.find(arrow);
    if (arrowAt == std::string_view::npos)
        return std::nullopt;
    ResultLine result;
    const std::string_view dateText = trimmed(line.substr(0, arrowAt));
    if (dateText.empty())
        return std::nullopt;
    Cursor cursor(line.substr(arrowAt + arrow.size()));
    if (!cursor.expect(levelWord))
        return std::nullopt;
    const std::optional<int> level = cursor.number();
    if (!level || !cursor.expect("-"))
        return std::nullopt;
    // Numbers are tried from 1 upwards, and each must have a name since it is dereferenced. The
    // first name the text starts with is kept, with no second try if the colon does not follow, so
    // a name that begins another needs the higher number.
    int named = 1;
    while (named <= core::lastRecordedNumber() && !cursor.expect(*core::recordedName(named)))
        ++named;
    if (named > core::lastRecordedNumber())
        return std::nullopt;
    result.activity = named;
    if (!cursor.expect(":"))
        return std::nullopt;
    const std::optional<int> points = cursor.number();
    // Requiring the end of the line after the closing words refuses extra text behind them as well
    // as a line cut within them.
    if (!points || !cursor.expect(ending) || !cursor.atEnd())
        return std::nullopt;
    result.dateText = std::string(dateText);
    result.date = parseShortDate(dateText);
    result.level = *level;
    result.points = *points;
    return result;
}

std::optional<std::chrono::year_month_day> parseShortDate(std::string_view text)
{
    // Exactly three parts are needed, so a date that also carries a weekday or a time gives
    // nothing.
    const std::vector<Token> parts = tokens(text);
    if (parts.size() != 3)
        return std::nullopt;
    std::vector<std::string_view> numbers;
    std::optional<unsigned> namedMonth;
    for (const Token &part : parts) {
        if (part.digits)
            numbers.push_back(part.text);
        else if (namedMonth)
            return std::nullopt;
        else if (!(namedMonth = monthOfWord(part.text)))
            return std::nullopt;
    }
    std::vector<int> values;
    for (std::string_view number : numbers) {
        const std::optional<int> value = numberOf(number);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    // One of the three parts being the month, exactly two numbers remain, so indexes 0 and 1 exist
    // here.
    if (namedMonth) {
        // Day and year around a month's name: a year of four digits is the year, else the last.
        const bool yearFirst = numbers[0].size() == 4;
        const std::string_view year = yearFirst ? numbers[0] : numbers[1];
        if (year.size() != 2 && year.size() != 4)
            return std::nullopt;
        return dateOf(yearFirst ? values[0] : values[1], int(*namedMonth), yearFirst ? values[1] : values[0],
                      year.size() == 2);
    }
    // Without a month's name all three parts are numbers. A first one of four digits means year,
    // month, day in that order, as in 2026-12-15.
    if (numbers[0].size() == 4)
        return dateOf(values[0], values[1], values[2], false);
    if (numbers[2].size() != 2 && numbers[2].size() != 4)
        return std::nullopt;
    const bool twoDigitYear = numbers[2].size() == 2;
    // 12/15/26 has 15 above 12 and 12 within range, so it is month 12, day 15; 3/4/2026 stays 3
    // April. In 15/20/2026 neither can be the month: it is taken day first and dateOf refuses
    // month 20.
    const bool monthFirst = values[1] > 12 && values[0] <= 12;
    return monthFirst ? dateOf(values[2], values[0], values[1], twoDigitYear)
                      : dateOf(values[2], values[1], values[0], twoDigitYear);
}
