#include "classmodel.h"

#include "french.h"
#include "statuswords.h"

#include "pupils/activitylevel.h"
#include "pupils/windows1252.h"

#include <QBrush>
#include <QHash>
#include <QStringDecoder>

#include <limits>

namespace {

const QString none = QStringLiteral("—");

} // namespace

QDate toQDate(const std::chrono::year_month_day &date)
{
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

std::chrono::sys_days toSysDays(QDate date)
{
    return std::chrono::sys_days(std::chrono::year(date.year()) / date.month() / date.day());
}

QString gameDateText(const ResultLine &game)
{
    return game.date ? frenchLocale().toString(toQDate(*game.date), QLocale::ShortFormat) : lineText(game.dateText);
}

QString lineText(const std::string &line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(line.data(), qsizetype(line.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromStdString(pupils::utf8FromWindows1252(line));
}

QString weekText(int games, int levels)
{
    if (games == 0)
        return QStringLiteral("—");
    QString text = counted(games, QStringLiteral("partie"), QStringLiteral("parties"));
    if (levels > 0)
        text += QStringLiteral(", +") + counted(levels, QStringLiteral("niveau"), QStringLiteral("niveaux"));
    return text;
}

QString activityText(int activity) { return QString::fromUtf8(activityName(activity)); }

QString activityLevelText(const std::optional<int> &level)
{
    if (!level)
        return none;
    return *level > pupils::ownLevelLastLevel ? QStringLiteral("terminé") : QString::number(*level);
}

ClassModel::ClassModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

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
        row.summary = summarise(*entry.history, day);
        row.games = playedGames(*entry.history, entry.journal.get());
        std::vector<PlayedGame> otherGames;
        for (std::size_t a = 0; a < row.activities.size(); ++a) {
            ClassFigures::Activity &activity = row.activities[a];
            activity.activity = pupils::ownLevelActivities[a];
            activity.games = activityGames(*entry.history, entry.journal.get(), activity.activity);
            // One past the last level tells the activity finished.
            if (!activity.games.empty())
                activity.level
                    = pupils::activityLevel(entry.history->lines, activity.activity, pupils::ownLevelLastLevel + 1);
            otherGames.insert(otherGames.end(), activity.games.begin(), activity.games.end());
        }
        row.status = pupilStatus(entry.history->level, row.games, day, otherGames);
        row.week = weekFigures(row.games, day);
        const std::optional<std::chrono::sys_days> last = lastDayPlayed(row.games, otherGames);
        row.daysSince = last ? std::optional(int((day - *last).count())) : row.summary.daysSinceLastGame;
        figures.rowsByForm[entry.name.normalized(QString::NormalizationForm_C)].append(int(figures.rows.size()));
        figures.rows.push_back(std::move(row));
    }
    return figures;
}

void ClassModel::setReading(const ClassReading &reading, QDate today) { setFigures(classFigures(reading, today)); }

void ClassModel::setFigures(ClassFigures figures)
{
    beginResetModel();
    figures_ = std::move(figures);
    endResetModel();
}

const PupilEntry &ClassModel::pupil(int row) const { return figures_.entries[figures_.rows[std::size_t(row)].entry]; }

const PupilSummary &ClassModel::summary(int row) const { return figures_.rows[std::size_t(row)].summary; }

const PupilStatus &ClassModel::status(int row) const { return figures_.rows[std::size_t(row)].status; }

const WeekFigures &ClassModel::week(int row) const { return figures_.rows[std::size_t(row)].week; }

const std::vector<PlayedGame> &ClassModel::games(int row) const { return figures_.rows[std::size_t(row)].games; }

const std::array<ClassFigures::Activity, pupils::ownLevelActivities.size()> &ClassModel::activities(int row) const
{
    return figures_.rows[std::size_t(row)].activities;
}

int ClassModel::row(const QString &name) const
{
    for (std::size_t i = 0; i < figures_.rows.size(); ++i) {
        if (figures_.entries[figures_.rows[i].entry].name == name)
            return int(i);
    }
    return -1;
}

QStringList ClassModel::lookAlikes(int row) const
{
    QStringList others;
    for (int other : figures_.rowsByForm.value(pupil(row).name.normalized(QString::NormalizationForm_C))) {
        if (other != row)
            others << pupil(other).name;
    }
    return others;
}

int ClassModel::lookAlikeRows() const
{
    int count = 0;
    for (const QList<int> &rows : figures_.rowsByForm) {
        if (rows.size() > 1)
            count += int(rows.size());
    }
    return count;
}

int ClassModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(figures_.rows.size()); }

int ClassModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString ClassModel::text(int row, int column) const
{
    const ClassFigures::Row &r = figures_.rows[std::size_t(row)];
    const PupilSummary &s = r.summary;
    const QLocale locale = frenchLocale();
    switch (column) {
    case Name:
        return pupil(row).name;
    case Status:
        return statusText(r.status);
    case Level:
        return s.level > engine::lastLevel ? QStringLiteral("terminé") : QString::number(s.level);
    case NumberLineLevel:
        return activityLevelText(r.activities[0].level);
    case EqualFractionsLevel:
        return activityLevelText(r.activities[1].level);
    case Games:
        return locale.toString(qsizetype(r.games.size()));
    case LastDate:
        return s.lastGame ? gameDateText(*s.lastGame) : none;
    case LastPoints:
        return r.games.empty() ? none : QString::number(r.games.back().points);
    case BestPoints:
        return s.bestPoints ? QString::number(*s.bestPoints) : none;
    case Average:
        return r.status.recentAverage ? locale.toString(*r.status.recentAverage, 'f', 1) : none;
    case Promotions:
        return QString::number(s.promotions);
    case DaysSince:
        return r.daysSince ? QString::number(*r.daysSince) : none;
    case ThisWeek:
        return weekText(r.week.gamesThisWeek, r.week.levelsThisWeek);
    case LastWeek:
        return weekText(r.week.gamesLastWeek, r.week.levelsLastWeek);
    case Unreadable:
        return QString::number(pupil(row).history->unreadableLines.size());
    }
    return {};
}

QString ClassModel::exportText(int row, int column) const
{
    const ClassFigures::Row &r = figures_.rows[std::size_t(row)];
    if (column == LastDate && r.summary.lastGame && r.summary.lastGame->date)
        return toQDate(*r.summary.lastGame->date).toString(Qt::ISODate);
    if (column == Games)
        return QString::number(r.games.size());
    const QString shown = text(row, column);
    return shown == none ? QString() : shown;
}

QVariant ClassModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    const ClassFigures::Row &row = figures_.rows[std::size_t(r)];
    const PupilSummary &s = row.summary;
    switch (role) {
    case Qt::DisplayRole:
        return text(r, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Name || index.column() == Status ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                  : QVariant(Qt::AlignCenter);
    case Qt::BackgroundRole:
        if (const QColor colour = statusColour(row.status.kind); colour.isValid())
            return QBrush(colour);
        return {};
    case Qt::ToolTipRole: {
        QString tip = statusReason(row.status);
        if (const QStringList twins = lookAlikes(r); !twins.isEmpty())
            tip += QLatin1Char('\n')
                + typeset(
                       tr("Doublon possible : « %1 » s'écrit comme ce nom.").arg(twins.join(QStringLiteral(" », « "))));
        return tip;
    }
    case SortRole:
        switch (index.column()) {
        case Name:
            return pupil(r).name;
        case Status:
            return int(row.status.kind) * 100000 + row.status.daysInactive.value_or(0);
        case Level:
            return s.level;
        case NumberLineLevel:
            return row.activities[0].level.value_or(0);
        case EqualFractionsLevel:
            return row.activities[1].level.value_or(0);
        case Games:
            return qulonglong(row.games.size());
        case LastDate:
            return s.lastGame && s.lastGame->date ? QVariant(toQDate(*s.lastGame->date)) : QVariant(QDate(1, 1, 1));
        case LastPoints:
            return row.games.empty() ? -1 : row.games.back().points;
        case BestPoints:
            return s.bestPoints.value_or(-1);
        case Average:
            return row.status.recentAverage.value_or(-1.0);
        case Promotions:
            return s.promotions;
        case DaysSince:
            return row.daysSince.value_or(std::numeric_limits<int>::max());
        case ThisWeek:
            return row.week.gamesThisWeek * 1000 + row.week.levelsThisWeek;
        case LastWeek:
            return row.week.gamesLastWeek * 1000 + row.week.levelsLastWeek;
        case Unreadable:
            return qulonglong(pupil(r).history->unreadableLines.size());
        }
        return {};
    }
    return {};
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // Short titles on two lines, so that every column fits a 1024-pixel screen; the tooltip and
    // the exports give them whole.
    static const QStringList shortTitles{tr("Élève"),
                                         tr("État"),
                                         tr("Niveau"),
                                         tr("Droite\ngraduée"),
                                         tr("Fractions\négales"),
                                         tr("Parties"),
                                         tr("Dernière\npartie"),
                                         tr("Derniers\npoints"),
                                         tr("Meilleurs\npoints"),
                                         tr("Moyenne\ndes 5"),
                                         tr("Passages\nde niveau"),
                                         tr("Jours\ndepuis"),
                                         tr("Cette\nsemaine"),
                                         tr("Semaine\ndernière"),
                                         tr("Lignes\nillisibles")};
    if (role == Qt::DisplayRole)
        return shortTitles.value(section);
    return shortTitles.value(section).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
