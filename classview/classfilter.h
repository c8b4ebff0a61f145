#pragma once

// The class table as the teacher narrows and orders it: names in French order (Éloïse among
// the E, Léa before Lucas), a search that ignores accents and case, and a choice of status and
// of level. The CSV and the report take their rows from it, and say the filter that applies.

#include "pupils/pupilstatus.h"

#include <QCollator>
#include <QSortFilterProxyModel>

#include <optional>

class ClassModel;

class ClassFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The level filter's value for pupils who finished the last level.
    static constexpr int finishedLevel = 11;

    explicit ClassFilter(ClassModel *model, QObject *parent = nullptr);

    void setSearch(const QString &text);
    void setStatus(std::optional<PupilStatus::Kind> status);
    void setLevel(std::optional<int> level); // 1 to 10, or finishedLevel

    // The rows of the model, in the table's order, that the filter keeps.
    QList<int> rows() const;
    // The filter in words, e.g. « élo », en difficulté, niveau 3; empty when none applies.
    QString description() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    ClassModel *model_;
    QCollator collator_;
    QString search_; // in its search form
    QString searchShown_;
    std::optional<PupilStatus::Kind> status_;
    std::optional<int> level_;
};
