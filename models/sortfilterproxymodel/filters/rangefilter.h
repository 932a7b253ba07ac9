/*
 * Declares the range filter over one role: two variant bounds, each open while invalid, and two
 * flags choosing whether a value equal to a bound passes.
 */
#pragma once

#include "models/sortfilterproxymodel/filters/rolefilter.h"

namespace qqsfpm {

// Keeps the rows whose role value lies between the two bounds; an unset bound is open.
class RangeFilter : public RoleFilter
{
    Q_OBJECT
    Q_PROPERTY(QVariant minimumValue READ minimumValue WRITE setMinimumValue NOTIFY minimumValueChanged)
    Q_PROPERTY(bool minimumInclusive READ minimumInclusive WRITE setMinimumInclusive NOTIFY minimumInclusiveChanged)
    Q_PROPERTY(QVariant maximumValue READ maximumValue WRITE setMaximumValue NOTIFY maximumValueChanged)
    Q_PROPERTY(bool maximumInclusive READ maximumInclusive WRITE setMaximumInclusive NOTIFY maximumInclusiveChanged)

public:
    using RoleFilter::RoleFilter;

    const QVariant& minimumValue() const { return m_minimumValue; }
    void setMinimumValue(const QVariant& minimumValue);
    bool minimumInclusive() const { return m_minimumInclusive; }
    void setMinimumInclusive(bool minimumInclusive);
    // Setting an invalid variant opens this side again, since filterRow tests only validity.
    const QVariant& maximumValue() const { return m_maximumValue; }
    void setMaximumValue(const QVariant& maximumValue);
    bool maximumInclusive() const { return m_maximumInclusive; }
    void setMaximumInclusive(bool maximumInclusive);

signals:
    void minimumValueChanged();
    void minimumInclusiveChanged();
    void maximumValueChanged();
    void maximumInclusiveChanged();

protected:
    bool filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const override;

private:
    // Invalid by default, like the maximum, so a new filter keeps every row until a bound is set.
    QVariant m_minimumValue;
    // Both flags start true, so a value equal to a bound passes unless that side is made
    // exclusive.
    bool m_minimumInclusive = true;
    QVariant m_maximumValue;
    bool m_maximumInclusive = true;
};

} // namespace qqsfpm
