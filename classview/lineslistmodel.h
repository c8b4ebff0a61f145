#pragma once

// The lines of a pupil's file as written, the lines that are no result line nor a teacher's
// level marked. Reads the history it shares, line by line as the view asks: no copy of a long file.

#include "pupils/pupilhistory.h"

#include <QAbstractListModel>

#include <memory>

class LinesListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit LinesListModel(QObject *parent = nullptr);
    void setHistory(std::shared_ptr<const PupilHistory> history);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::shared_ptr<const PupilHistory> history_;
};
