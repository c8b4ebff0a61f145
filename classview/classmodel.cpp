#include "classmodel.h"

#include <QBrush>
#include <QColor>
#include <QLocale>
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
    return game.date ? QLocale().toString(toQDate(*game.date), QLocale::ShortFormat) : lineText(game.dateText);
}

QString lineText(const std::string &line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(line.data(), qsizetype(line.size())));
    return utf8.hasError() ? QString::fromLatin1(line.data(), qsizetype(line.size())) : text;
}

ClassModel::ClassModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void ClassModel::setReading(const ClassReading &reading, QDate today)
{
    beginResetModel();
    entries_ = reading.entries;
    pupils_.clear();
    summaries_.clear();
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].isPupil())
            continue;
        pupils_.push_back(i);
        summaries_.push_back(summarise(*entries_[i].history, toSysDays(today)));
    }
    endResetModel();
}

const PupilEntry &ClassModel::pupil(int row) const { return entries_[pupils_[std::size_t(row)]]; }

const PupilSummary &ClassModel::summary(int row) const { return summaries_[std::size_t(row)]; }

int ClassModel::row(const QString &name) const
{
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        if (entries_[pupils_[i]].name == name)
            return int(i);
    }
    return -1;
}

int ClassModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(pupils_.size()); }

int ClassModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString ClassModel::text(int row, int column) const
{
    const PupilSummary &s = summary(row);
    const QLocale locale;
    switch (column) {
    case Name:
        return pupil(row).name;
    case Level:
        return QString::number(s.level);
    case Games:
        return QString::number(s.games);
    case LastDate:
        return s.lastGame ? gameDateText(*s.lastGame) : none;
    case LastPoints:
        return s.lastGame ? QString::number(s.lastGame->points) : none;
    case BestPoints:
        return s.bestPoints ? QString::number(*s.bestPoints) : none;
    case Average:
        return s.averageOfLastFive ? locale.toString(*s.averageOfLastFive, 'f', 1) : none;
    case Promotions:
        return QString::number(s.promotions);
    case DaysSince:
        return s.daysSinceLastGame ? QString::number(*s.daysSinceLastGame) : none;
    case Unreadable:
        return QString::number(pupil(row).history->unreadableLines.size());
    }
    return {};
}

QString ClassModel::exportText(int row, int column) const
{
    const PupilSummary &s = summary(row);
    if (column == LastDate && s.lastGame && s.lastGame->date)
        return toQDate(*s.lastGame->date).toString(Qt::ISODate);
    const QString shown = text(row, column);
    return shown == none ? QString() : shown;
}

QVariant ClassModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    const PupilSummary &s = summary(r);
    switch (role) {
    case Qt::DisplayRole:
        return text(r, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return s.mayNeedHelp ? QBrush(QColor(255, 214, 170)) : QVariant();
    case Qt::ToolTipRole:
        if (s.mayNeedHelp)
            return tr("%1 parties de suite sans passer au niveau suivant : cet élève a peut-être besoin d'aide.")
                .arg(s.gamesWithoutPromotion);
        return {};
    case SortRole:
        switch (index.column()) {
        case Name:
            return pupil(r).name.toLower();
        case Level:
            return s.level;
        case Games:
            return s.games;
        case LastDate:
            return s.lastGame && s.lastGame->date ? QVariant(toQDate(*s.lastGame->date)) : QVariant(QDate(1, 1, 1));
        case LastPoints:
            return s.lastGame ? s.lastGame->points : -1;
        case BestPoints:
            return s.bestPoints.value_or(-1);
        case Average:
            return s.averageOfLastFive.value_or(-1.0);
        case Promotions:
            return s.promotions;
        case DaysSince:
            return s.daysSinceLastGame.value_or(std::numeric_limits<int>::max());
        case Unreadable:
            return qulonglong(pupil(r).history->unreadableLines.size());
        }
        return {};
    }
    return {};
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titles{tr("Élève"),
                                    tr("Niveau"),
                                    tr("Parties"),
                                    tr("Dernière partie"),
                                    tr("Derniers points"),
                                    tr("Meilleurs points"),
                                    tr("Moyenne des 5 dernières"),
                                    tr("Passages de niveau"),
                                    tr("Jours depuis"),
                                    tr("Lignes illisibles")};
    return titles.value(section);
}
