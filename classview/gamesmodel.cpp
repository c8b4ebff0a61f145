/*
 * Shows a pupil's games as a read-only table, turning the stored order round on reading. setGames
 * takes over a vector kept oldest first, and data maps row 0 to its last element, so nothing needs
 * sorting. Cell texts are worked out at each request of the view, with a dash where a game has no
 * duration or no end.
 */
#include "gamesmodel.h"

#include "classmodel.h"
#include "french.h"

#include <QBrush>
#include <QColor>

GamesModel::GamesModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void GamesModel::setGames(std::vector<PlayedGame> games)
{
    // The reset makes attached views drop their indexes, which could point past the end of a
    // shorter list.
    beginResetModel();
    games_ = std::move(games);
    endResetModel();
}

int GamesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(games_.size()); }

int GamesModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant GamesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // With three games, row 0 reads games_[2] and row 2 reads games_[0]. The row must be below
    // rowCount, since the unsigned subtraction would wrap round.
    const PlayedGame &game = games_[games_.size() - 1 - std::size_t(index.row())];
    if (role == Qt::BackgroundRole && game.leftEarly)
        return QBrush(QColor(255, 235, 200));
    if (role == Qt::TextAlignmentRole)
        return index.column() == Activity ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case When:
        if (game.ended) {
            // The time is what remains once whole days are taken off, padded to two digits: five
            // past nine shows as 09:05.
            const auto day = std::chrono::floor<std::chrono::days>(*game.ended);
            const std::chrono::hh_mm_ss time(*game.ended - day);
            return gameDateText(game) + QStringLiteral(" %1:%2")
                                            .arg(time.hours().count(), 2, 10, QLatin1Char('0'))
                                            .arg(time.minutes().count(), 2, 10, QLatin1Char('0'));
        }
        return gameDateText(game);
    case Activity:
        return role == Qt::ToolTipRole ? activityTitle(game.activity) : activityShortTitle(game.activity);
    case Level:
        return game.level;
    case Points:
        return game.points;
    case Duration:
        return game.duration ? durationText(*game.duration) : QStringLiteral("—");
    case End:
        // leftEarly is put into words only for a game with an end time, while the background above
        // depends on leftEarly alone.
        if (!game.ended)
            return QStringLiteral("—");
        return game.leftEarly ? tr("quittée") : tr("finie");
    }
    return {};
}

QVariant GamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The titles follow the order of Column and are translated once, at the first call.
    static const QStringList titles{tr("Date et heure"), tr("Activité"), tr("Niveau"),
                                    tr("Points"),        tr("Durée"),    tr("Fin")};
    return titles.value(section);
}
