/*
 * Declares the position filter, whose bounds are variants so that an unset or non-integer value
 * can stand for no bound on that side.
 */
#pragma once

#include "models/sortfilterproxymodel/filters/filter.h"

namespace qqsfpm {

// Keeps the source rows between two positions; negative bounds count from the end.
class IndexFilter : public Filter
{
    Q_OBJECT
    Q_PROPERTY(QVariant minimumIndex READ minimumIndex WRITE setMinimumIndex NOTIFY minimumIndexChanged)
    Q_PROPERTY(QVariant maximumIndex READ maximumIndex WRITE setMaximumIndex NOTIFY maximumIndexChanged)

public:
    using Filter::Filter;

    const QVariant& minimumIndex() const { return m_minimumIndex; }
    void setMinimumIndex(const QVariant& minimumIndex);
    const QVariant& maximumIndex() const { return m_maximumIndex; }
    void setMaximumIndex(const QVariant& maximumIndex);

signals:
    void minimumIndexChanged();
    void maximumIndexChanged();

protected:
    bool filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const override;

private:
    // Invalid by default, like the maximum, so a new filter keeps every row.
    QVariant m_minimumIndex;
    QVariant m_maximumIndex;
};

} // namespace qqsfpm
