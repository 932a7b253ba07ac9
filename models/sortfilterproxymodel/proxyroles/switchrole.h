/*
 * Declares SwitchRole and its attached type, which QML sets as SwitchRole.value on a filter.
 * SwitchRole is both a single-name role and a filter container. Its filters list is the default
 * property, so filters declared inside it join the list. QML_HAS_ATTACHED_PROPERTIES makes the
 * engine call qmlAttachedProperties to create the attached object for a given filter.
 */
#pragma once

#include "models/sortfilterproxymodel/proxyroles/proxyrole.h"
#include "models/sortfilterproxymodel/filters/filtercontainer.h"

#include <QtQml/qqml.h>

namespace qqsfpm {

// SwitchRole.value: the value a filter of a switch role stands for.
class SwitchRoleAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    // The parent is the object the value is attached to, and it owns this object as its QObject
    // parent.
    explicit SwitchRoleAttached(QObject* parent);

    const QVariant& value() const { return m_value; }
    void setValue(const QVariant& value);

signals:
    void valueChanged();

private:
    // Invalid until set; while invalid, SwitchRole skips the filter that carries it.
    QVariant m_value;
};

// The value attached to the first enabled filter that accepts the row; else the
// value of `defaultRoleName`, or `defaultValue`.
class SwitchRole : public SingleRole, public FilterContainer
{
    Q_OBJECT
    Q_INTERFACES(qqsfpm::FilterContainer)
    Q_PROPERTY(QString defaultRoleName READ defaultRoleName WRITE setDefaultRoleName NOTIFY defaultRoleNameChanged)
    Q_PROPERTY(QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(QQmlListProperty<qqsfpm::Filter> filters READ filtersListProperty)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    using SingleRole::SingleRole;

    const QString& defaultRoleName() const { return m_defaultRoleName; }
    void setDefaultRoleName(const QString& defaultRoleName);
    const QVariant& defaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QVariant& defaultValue);

    void proxyModelCompleted(const QQmlSortFilterProxyModel& model) override;

    // Called by the QML engine to create the attached object for an object; the result is parented
    // to that object.
    static SwitchRoleAttached* qmlAttachedProperties(QObject* object);

signals:
    void defaultRoleNameChanged();
    void defaultValueChanged();

protected:
    QVariant data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) override;

    void onFilterAppended(Filter* filter) override;
    void onFilterRemoved(Filter* filter) override;
    void onFiltersCleared() override;

private:
    // When non-empty, its source value is used for rows that no filter picks.
    QString m_defaultRoleName;
    QVariant m_defaultValue;
};

} // namespace qqsfpm

QML_DECLARE_TYPEINFO(qqsfpm::SwitchRole, QML_HAS_ATTACHED_PROPERTIES)
