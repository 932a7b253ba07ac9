#pragma once

#include <QString>

namespace qqsfpm {

class QQmlSortFilterProxyModel;

// A role name and its number in a model, looked up once per role table rather
// than at every row or comparison.
class RoleLookup
{
public:
    const QString& name() const { return m_name; }
    void setName(const QString& name);

    // −1 when the model has no role of that name.
    int roleIn(const QQmlSortFilterProxyModel& model) const;

private:
    QString m_name;
    mutable const QQmlSortFilterProxyModel* m_model = nullptr;
    mutable quint64 m_roleTableGeneration = 0;
    mutable int m_role = -1;
};

} // namespace qqsfpm
