#pragma once

#include "models/sortfilterproxymodel/filters/rolefilter.h"

namespace qqsfpm {

// Keeps the rows whose role value equals `value`; an unset value keeps every row.
class ValueFilter : public RoleFilter
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    using RoleFilter::RoleFilter;

    const QVariant& value() const { return m_value; }
    void setValue(const QVariant& value);

signals:
    void valueChanged();

protected:
    bool filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const override;

private:
    QVariant m_value;
};

} // namespace qqsfpm
