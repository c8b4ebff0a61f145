/*
 * Narrows the class table by status, level and name, and sorts it. A setter stores its criterion
 * and invalidates the filter, so that filterAcceptsRow judges the source rows again; a row must
 * meet the criteria that are set, together. lessThan orders names with the collator and leaves
 * other columns to the model's SortRole. rows() reads the outcome back as source row numbers.
 */
#include "classfilter.h"

#include "classmodel.h"
#include "french.h"
#include "statuswords.h"

#include "core/activities.h"

ClassFilter::ClassFilter(ClassModel *model, QObject *parent)
    : QSortFilterProxyModel(parent)
    , model_(model)
    , collator_(frenchLocale())
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: « Léo 2 » comes before « Léo 10 ».
    collator_.setNumericMode(true);
    setSourceModel(model);
    setSortRole(ClassModel::SortRole);
}

void ClassFilter::setSearch(const QString &text)
{
    searchShown_ = text.trimmed();
    search_ = searchForm(searchShown_);
    invalidateFilter();
}

void ClassFilter::setStatus(std::optional<PupilStatus::Kind> status)
{
    status_ = status;
    invalidateFilter();
}

void ClassFilter::setLevel(std::optional<int> level)
{
    level_ = level;
    invalidateFilter();
}

QList<int> ClassFilter::rows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows << mapToSource(index(row, 0)).row();
    return rows;
}

QString ClassFilter::description() const
{
    QStringList parts;
    if (!search_.isEmpty())
        parts << QStringLiteral("nom contenant « %1 »").arg(searchShown_);
    if (status_)
        parts << statusName(*status_).toLower();
    if (level_)
        parts << (*level_ == finishedLevel ? QStringLiteral("niveaux terminés")
                                           : QStringLiteral("niveau %1").arg(*level_));
    return typeset(parts.join(QStringLiteral(", ")));
}

bool ClassFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (status_ && model_->status(sourceRow).kind != *status_)
        return false;
    if (level_) {
        const int level = model_->level(sourceRow);
        // A level below 1 counts as 1, as activityLevelText shows it: a pupil at 0 is kept under
        // level 1. finishedLevel keeps whoever is past the last level.
        if (*level_ == finishedLevel ? level <= core::stripsGame().lastLevel : std::max(level, 1) != *level_)
            return false;
    }
    return search_.isEmpty() || searchForm(model_->pupil(sourceRow).name).contains(search_);
}

bool ClassFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.column() == ClassModel::Name)
        return collator_.compare(model_->pupil(left.row()).name, model_->pupil(right.row()).name) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}
