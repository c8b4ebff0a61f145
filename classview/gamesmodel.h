#pragma once

// A pupil's games of every activity, newest first, one row each: date and time, activity,
// level, points, duration and whether the game was left early. Reads the games it is given
// without copying them into items, so that a history of a quarter of a million games shows at once.

#include "pupils/playedgame.h"

#include <QAbstractTableModel>

#include <vector>

class GamesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { When, Activity, Level, Points, Duration, End, ColumnCount };

    explicit GamesModel(QObject *parent = nullptr);
    void setGames(std::vector<PlayedGame> games); // oldest first, as ClassFigures keeps them

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<PlayedGame> games_;
};
