/*
 * Turns a reading of the class into figures per pupil, and serves them as a table. classFigures
 * does the computing once, from the reading and the day given as today; setFigures swaps the
 * result in under a model reset. From then on the accessors, text, exportText and data only look
 * up those stored figures. The same cell takes three forms: a short text for the screen, a plainer
 * one for exports and a value for sorting. Free functions here word the dates, weeks, durations
 * and levels.
 */
#include "classmodel.h"

#include "french.h"
#include "statuswords.h"

#include "pupils/activitylevel.h"
#include "pupils/progression.h"
#include "pupils/windows1252.h"

#include <QBrush>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace {

// Also a marker: exportText compares with it to leave a cell empty, so a text for a missing value
// has to be this very string.
const QString none = QStringLiteral("—");

// The games in at most `most` points: past that, each point is the average of consecutive
// games, at the day and level of the last of them.
std::vector<PlayedGame> chartGamesOf(const std::vector<PlayedGame> &games, std::size_t most)
{
    if (games.size() <= most)
        return games;
    std::vector<PlayedGame> points;
    points.reserve(most);
    for (std::size_t group = 0; group < most; ++group) {
        // Multiplying before dividing spreads the remainder over the groups: 10 games in 4 points
        // are cut at 0, 2, 5, 7 and 10. As there are more games than points here, no group is
        // empty, which the division by its size and games[to - 1] rely on.
        const std::size_t from = games.size() * group / most;
        const std::size_t to = games.size() * (group + 1) / most;
        double total = 0;
        for (std::size_t i = from; i < to; ++i)
            total += games[i].points;
        PlayedGame point = games[to - 1];
        point.points = int(std::lround(total / double(to - from)));
        points.push_back(point);
    }
    return points;
}

// The level of the pupil in a row of the table: the file's level line for the strips game, else
// read back from the file, once the activity was played or a level set in it.
std::optional<int> levelIn(const PupilHistory &history, const ClassFigures::Activity &activity)
{
    const core::ActivityRow &row = core::activities[activity.activity];
    if (row.onLevelLine)
        return history.level;
    // A level set by the teacher counts even before the first game. With neither, the result is
    // empty, which shows as a dash and not as level 1.
    const bool set = std::any_of(history.teacherLevels.begin(), history.teacherLevels.end(),
                                 [&](const pupils::TeacherLevel &level) { return level.activity == activity.activity; });
    if (activity.games.empty() && !set)
        return std::nullopt;
    // One past the last level tells the activity finished.
    return pupils::activityLevel(history.lines, row.firstNumber, row.lastLevel + 1);
}

} // namespace

QDate toQDate(const std::chrono::year_month_day &date)
{
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

// Expects a valid date: the parts of an invalid QDate read as 0 and name no day.
std::chrono::sys_days toSysDays(QDate date)
{
    return std::chrono::sys_days(std::chrono::year(date.year()) / date.month() / date.day());
}

QString gameDateText(const PlayedGame &game)
{
    return game.day ? frenchLocale().toString(toQDate(*game.day), QLocale::ShortFormat) : none;
}

QString lineText(const std::string &line)
{
    // Stateless makes a sequence cut off at the end of the line an error, where the decoder would
    // otherwise wait for more bytes. A Windows-1252 line ending in the single byte E9 (é) thus
    // goes to the fallback below.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding takes place in this conversion to QString, so hasError has its answer only
    // afterwards; with auto in place of QString nothing would be decoded yet.
    const QString text = utf8(QByteArrayView(line.data(), qsizetype(line.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromStdString(pupils::utf8FromWindows1252(line));
}

// Without games the text is the dash, whatever the levels; 3 games and 1 level give « 3 parties,
// +1 niveau ».
QString weekText(int games, int levels)
{
    if (games == 0)
        return none;
    QString text = counted(games, QStringLiteral("partie"), QStringLiteral("parties"));
    if (levels > 0)
        text += QStringLiteral(", +") + counted(levels, QStringLiteral("niveau"), QStringLiteral("niveaux"));
    return text;
}

QString shortWeekText(int games, int levels)
{
    if (games == 0)
        return none;
    const QString count = frenchLocale().toString(games);
    return levels > 0 ? QStringLiteral("%1 (+%2)").arg(count).arg(levels) : count;
}

// Rounds down to the unit shown: 59 gives 59 s, 3599 gives 59 min and 3900 gives 1 h 05, the
// minutes padded to two digits.
QString durationText(std::chrono::seconds duration)
{
    const long long seconds = duration.count();
    // A non-breaking space between a number and its unit.
    if (seconds < 60)
        return QStringLiteral("%1\u00A0s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1\u00A0min").arg(seconds / 60);
    return QStringLiteral("%1\u00A0h\u00A0%2").arg(seconds / 3600).arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
}

QString activityTitle(std::size_t activity)
{
    const std::string_view title = core::activities[activity].title;
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

QString activityShortTitle(std::size_t activity)
{
    const std::string_view title = core::activities[activity].shortTitle;
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

// With a last level of 10, 11 reads « terminé », 10 reads 10, and 0 reads 1.
QString activityLevelText(std::size_t activity, const std::optional<int> &level)
{
    if (!level)
        return none;
    return *level > core::activities[activity].lastLevel ? QStringLiteral("terminé")
                                                         : QString::number(std::max(*level, 1));
}

ClassModel::ClassModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

// Keeps the entries whole but makes rows for pupils only, so row numbers and entry numbers differ;
// Row::entry leads from one to the other. Each row gets one Activity per row of core::activities,
// in that order, which lets the table's level columns index them directly.
ClassFigures classFigures(const ClassReading &reading, QDate today)
{
    ClassFigures figures;
    figures.entries = reading.entries;
    const std::chrono::sys_days day = toSysDays(today);
    for (qsizetype i = 0; i < figures.entries.size(); ++i) {
        const PupilEntry &entry = figures.entries[i];
        if (!entry.isPupil())
            continue;
        ClassFigures::Row row;
        row.entry = i;
        std::vector<std::vector<PlayedGame>> perActivity;
        for (std::size_t a = 0; a < core::activities.size(); ++a) {
            ClassFigures::Activity activity;
            activity.activity = a;
            activity.games = activityGames(*entry.history, entry.journal.get(), a);
            activity.chartGames = chartGamesOf(activity.games, chartPoints);
            activity.level = levelIn(*entry.history, activity);
            // Copied before the activity is moved into the row on the next line; mergedGames needs
            // the lists of the activities together, once the loop is done.
            perActivity.push_back(activity.games);
            row.activities.push_back(std::move(activity));
        }
        row.games = mergedGames(perActivity);
        row.status = pupilStatus(entry.history->level, row.games, day);
        row.week = weekFigures(row.games, day);
        // Whole days up to the given today: last played on the 7th, seen on the 10th, gives 3.
        // Stays empty when no day is found.
        if (const auto last = lastDayPlayed(row.games))
            row.daysSince = int((day - *last).count());
        for (const PlayedGame &game : row.games) {
            // The first game fills the value, even with 0 points, so that an empty one means no
            // game at all: games of 4, 9 and 7 points give 4, 9, then 9.
            row.bestPoints = std::max(row.bestPoints.value_or(0), game.points);
            row.promotions += game.points >= pupils::pointsToPass ? 1 : 0;
        }
        // Must come before the push_back, while the size is still the number of the row being
        // added. The composed form gives one key to an é written as a single character and to an e
        // followed by a combining accent.
        figures.rowsByForm[entry.name.normalized(QString::NormalizationForm_C)].append(int(figures.rows.size()));
        figures.rows.push_back(std::move(row));
    }
    return figures;
}

void ClassModel::setReading(const ClassReading &reading, QDate today) { setFigures(classFigures(reading, today)); }

// The reset tells views and proxies to drop their indexes. References handed out earlier by pupil,
// figures, status or week refer to the replaced figures and must not be kept across this call.
void ClassModel::setFigures(ClassFigures figures)
{
    beginResetModel();
    figures_ = std::move(figures);
    endResetModel();
}

// Goes from the table's row to its entry. The row is not checked: it must lie between 0 and
// rowCount() - 1.
const PupilEntry &ClassModel::pupil(int row) const { return figures_.entries[figures_.rows[std::size_t(row)].entry]; }

const ClassFigures::Row &ClassModel::figures(int row) const { return figures_.rows[std::size_t(row)]; }

const PupilStatus &ClassModel::status(int row) const { return figures(row).status; }

const WeekFigures &ClassModel::week(int row) const { return figures(row).week; }

// The raw level of the history, not raised to 1; callers that show or filter it do so themselves.
int ClassModel::level(int row) const { return pupil(row).history->level; }

// Compares names exactly, without normalizing, so that two look-alikes keep their own rows. The
// first match wins; -1 when there is none.
int ClassModel::row(const QString &name) const
{
    for (std::size_t i = 0; i < figures_.rows.size(); ++i) {
        if (figures_.entries[figures_.rows[i].entry].name == name)
            return int(i);
    }
    return -1;
}

// The other pupils whose names have the same composed form; the row itself is left out, so a
// unique name gives an empty list.
QStringList ClassModel::lookAlikes(int row) const
{
    QStringList others;
    for (int other : figures_.rowsByForm.value(pupil(row).name.normalized(QString::NormalizationForm_C))) {
        if (other != row)
            others << pupil(other).name;
    }
    return others;
}

// Counts rows, not groups: groups of 2, 1 and 3 rows give 5.
int ClassModel::lookAlikeRows() const
{
    int count = 0;
    for (const QList<int> &rows : figures_.rowsByForm) {
        if (rows.size() > 1)
            count += int(rows.size());
    }
    return count;
}

// Children are asked for with a valid parent; a table has none, hence 0.
int ClassModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(figures_.rows.size()); }

int ClassModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString ClassModel::text(int row, int column) const
{
    const ClassFigures::Row &r = figures(row);
    const QLocale locale = frenchLocale();
    // Column Level + a is the level of activity a. The columns from Level up to Games must
    // therefore match core::activities in number and order, here and in data, title and
    // headerData.
    if (column >= Level && column < Games) {
        const std::size_t activity = std::size_t(column - Level);
        return activityLevelText(activity, r.activities[activity].level);
    }
    switch (column) {
    case Name:
        return pupil(row).name;
    case Status:
        return statusText(r.status);
    case Games:
        return locale.toString(qsizetype(r.games.size()));
    case LastDate:
        // Two digits of the year: the column stays narrow.
        return r.games.empty() || !r.games.back().day
            ? none
            : toQDate(*r.games.back().day).toString(QStringLiteral("dd/MM/yy"));
    case LastPoints:
        return r.games.empty() ? none : QString::number(r.games.back().points);
    case BestPoints:
        return r.bestPoints ? QString::number(*r.bestPoints) : none;
    case Average:
        return r.status.recentAverage ? locale.toString(*r.status.recentAverage, 'f', 1) : none;
    case Promotions:
        return locale.toString(r.promotions);
    case DaysSince:
        return r.daysSince ? QString::number(*r.daysSince) : none;
    case ThisWeek:
        return shortWeekText(r.week.gamesThisWeek, r.week.levelsThisWeek);
    case LeftEarly:
        return r.week.leftEarlyThisWeek > 0 ? QString::number(r.week.leftEarlyThisWeek) : none;
    case TimeThisWeek:
        return r.week.timeThisWeek.count() > 0 ? durationText(r.week.timeThisWeek) : none;
    case LastWeek:
        return shortWeekText(r.week.gamesLastWeek, r.week.levelsLastWeek);
    case Unreadable:
        return QString::number(pupil(row).history->unreadableLines.size());
    }
    return {};
}

// Departs from text where a spreadsheet needs something else: ISO dates, counts without the
// locale's formatting, weeks in full words, and an empty cell for a dash. Other columns fall
// through to text.
QString ClassModel::exportText(int row, int column) const
{
    const ClassFigures::Row &r = figures(row);
    if (column == LastDate && !r.games.empty() && r.games.back().day)
        return toQDate(*r.games.back().day).toString(Qt::ISODate);
    if (column == Games)
        return QString::number(r.games.size());
    if (column == Promotions)
        return QString::number(r.promotions);
    if (column == ThisWeek || column == LastWeek) {
        const bool current = column == ThisWeek;
        const QString week = weekText(current ? r.week.gamesThisWeek : r.week.gamesLastWeek,
                                      current ? r.week.levelsThisWeek : r.week.levelsLastWeek);
        return week == none ? QString() : week;
    }
    // As a spreadsheet reads a time: hours, minutes and seconds.
    if (column == TimeThisWeek && r.week.timeThisWeek.count() > 0) {
        const long long seconds = r.week.timeThisWeek.count();
        // Hours are not wrapped at 24; 3725 seconds give 1:02:05.
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    const QString shown = text(row, column);
    return shown == none ? QString() : shown;
}

QVariant ClassModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    const int column = index.column();
    const ClassFigures::Row &row = figures(r);
    switch (role) {
    case Qt::DisplayRole:
        return text(r, column);
    case Qt::TextAlignmentRole:
        return column == Name || column == Status ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignCenter);
    case Qt::BackgroundRole:
        if (const QColor colour = statusColour(row.status.kind); colour.isValid())
            return QBrush(colour);
        return {};
    case Qt::ToolTipRole: {
        QString tip = statusReason(row.status, row.week);
        if (const QStringList twins = lookAlikes(r); !twins.isEmpty())
            tip += QLatin1Char('\n')
                + typeset(
                       tr("Doublon possible : « %1 » s'écrit comme ce nom.").arg(twins.join(QStringLiteral(" », « "))));
        return tip;
    }
    case SortRole:
        // An activity without a level sorts as 0, below level 1.
        if (column >= Level && column < Games)
            return row.activities[std::size_t(column - Level)].level.value_or(0);
        switch (column) {
        case Name:
            return pupil(r).name;
        case Status:
            // The kind leads and the days of inactivity order pupils within it: kind 2 with 14
            // days gives 200014. This holds while the days stay under 100000.
            return int(row.status.kind) * 100000 + row.status.daysInactive.value_or(0);
        case Games:
            return qulonglong(row.games.size());
        case LastDate:
            // Without a dated last game, the year 1 places the pupil before real dates.
            return !row.games.empty() && row.games.back().day ? QVariant(toQDate(*row.games.back().day))
                                                              : QVariant(QDate(1, 1, 1));
        case LastPoints:
            // -1 keeps a pupil without games apart from one who scored 0; best points and average
            // do likewise.
            return row.games.empty() ? -1 : row.games.back().points;
        case BestPoints:
            return row.bestPoints.value_or(-1);
        case Average:
            return row.status.recentAverage.value_or(-1.0);
        case Promotions:
            return row.promotions;
        case DaysSince:
            // No known day counts as the longest absence, and sorts after any number of days.
            return row.daysSince.value_or(std::numeric_limits<int>::max());
        case ThisWeek:
            // Games first, then levels gained: 3 games and 2 levels give 3002, ahead of 3 games
            // and 1 level. Levels have to stay under 1000.
            return row.week.gamesThisWeek * 1000 + row.week.levelsThisWeek;
        case LeftEarly:
            return row.week.leftEarlyThisWeek;
        case TimeThisWeek:
            return qlonglong(row.week.timeThisWeek.count());
        case LastWeek:
            return row.week.gamesLastWeek * 1000 + row.week.levelsLastWeek;
        case Unreadable:
            return qulonglong(pupil(r).history->unreadableLines.size());
        }
        return {};
    }
    return {};
}

QString ClassModel::title(int column)
{
    if (column >= Level && column < Games)
        return tr("Niveau à « %1 »").arg(activityTitle(std::size_t(column - Level)));
    switch (column) {
    case Name:
        return tr("Élève");
    case Status:
        return tr("État");
    case Games:
        return tr("Parties");
    case LastDate:
        return tr("Dernière partie");
    case LastPoints:
        return tr("Derniers points");
    case BestPoints:
        return tr("Meilleurs points");
    case Average:
        return tr("Moyenne des 5 dernières parties");
    case Promotions:
        return tr("Parties de 10 points ou plus");
    case DaysSince:
        return tr("Jours depuis la dernière partie");
    case ThisWeek:
        return tr("Parties cette semaine (niveaux gagnés)");
    case LeftEarly:
        return tr("Parties quittées cette semaine");
    case TimeThisWeek:
        return tr("Temps de jeu cette semaine");
    case LastWeek:
        return tr("Parties la semaine dernière (niveaux gagnés)");
    case Unreadable:
        return tr("Lignes illisibles");
    }
    return {};
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles keep Qt's defaults.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole)
        return typeset(title(section));
    // Short titles of one word a line, so that every column fits a 1024-pixel screen; the
    // tooltip and the exports give them whole.
    if (section >= Level && section < Games)
        return activityShortTitle(std::size_t(section - Level)) + tr("\nniveau");
    // Filled on the first call and kept, so tr runs once for these titles: a translator has to be
    // installed before then. Keyed by column, the entries can stand in any order, and a column
    // missing here gets an empty title.
    static const QHash<int, QString> shortTitles{
        {Name, tr("Élève")},
        {Status, tr("État")},
        {Games, tr("Parties")},
        {LastDate, tr("Dernière\npartie")},
        {LastPoints, tr("Derniers\npoints")},
        {BestPoints, tr("Meilleurs\npoints")},
        {Average, tr("Moyenne\ndes 5")},
        {Promotions, tr("Parties\n≥ 10 pts")},
        {DaysSince, tr("Jours\ndepuis")},
        {ThisWeek, tr("Cette\nsemaine")},
        {LeftEarly, tr("Quit-\ntées")},
        {TimeThisWeek, tr("Temps\nde jeu")},
        {LastWeek, tr("Sem.\npassée")},
        {Unreadable, tr("Lignes\nillisibles")},
    };
    return shortTitles.value(section);
}
