/*
 * Serves the lines of a shared pupil history to a list view, one per row, tinting the unreadable
 * ones and explaining them in the tool tip; without a history the list is empty.
 */
#include "lineslistmodel.h"

#include "classmodel.h"
#include "french.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

LinesListModel::LinesListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void LinesListModel::setHistory(std::shared_ptr<const PupilHistory> history)
{
    beginResetModel();
    history_ = std::move(history);
    endResetModel();
}

int LinesListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !history_ ? 0 : int(history_->lines.size());
}

QVariant LinesListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !history_)
        return {};
    const std::size_t line = std::size_t(index.row());
    const auto &bad = history_->unreadableLines;
    // The search needs unreadableLines in ascending order, holding indexes into lines that start
    // at 0: with {2, 7}, the third and eighth rows are marked.
    const bool unreadable = std::binary_search(bad.begin(), bad.end(), line);
    switch (role) {
    case Qt::DisplayRole:
        return lineText(history_->lines[line]);
    case Qt::ToolTipRole:
        return unreadable
            ? typeset(tr("Cette ligne ne se lit pas comme un résultat de partie : elle est montrée telle quelle."))
            : lineText(history_->lines[line]);
    case Qt::BackgroundRole:
        return unreadable ? QVariant(QBrush(QColor(255, 220, 220))) : QVariant();
    }
    return {};
}
