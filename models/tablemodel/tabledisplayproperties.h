#pragma once

#include <QMap>
#include <QString>

// Which row property each column of the table model shows as its display role,
// kept under Qt's user role number plus the column index. The model answers
// its column/property lookups with it, and a restore works on a copy.
class TableDisplayProperties
{
public:
    void clear() { m_properties.clear(); }
    void set(int column, const QString& property) { m_properties.insert(Qt::UserRole + column, property); }

    // The empty string for a column without a display property.
    QString propertyOf(int column) const { return m_properties.value(Qt::UserRole + column); }

    // The column showing `property`, or a negative number (-257) when none does.
    // Columns without a display property match the empty string.
    int columnOf(const QString& property) const { return m_properties.key(property, -1) - Qt::UserRole; }

private:
    QMap<int, QString> m_properties;
};
