#pragma once

#include <QModelIndex>
#include <QObject>
#include <QVariant>

namespace qqsfpm {

class QQmlSortFilterProxyModel;

// Base of the computed roles: contributes role names to the model and computes
// their values for a source row on every read.
class ProxyRole : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The value of one of this element's roles for a row. A role read again while
    // it is being computed (directly or through other roles) reads as invalid.
    QVariant roleData(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model, const QString& name);

    virtual void proxyModelCompleted(const QQmlSortFilterProxyModel& model);
    virtual QStringList names() = 0;

public slots:
    void invalidate();

signals:
    void invalidated();
    void namesAboutToBeChanged();
    void namesChanged();

protected:
    virtual QVariant data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model,
                          const QString& name) = 0;

private:
    bool m_computing = false;
};

// A proxy role that contributes exactly one role, named `name`.
class SingleRole : public ProxyRole
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    using ProxyRole::ProxyRole;

    const QString& name() const { return m_name; }
    void setName(const QString& name);

    QStringList names() override;

signals:
    void nameChanged();

protected:
    QVariant data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model,
                  const QString& name) final;
    virtual QVariant data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) = 0;

private:
    QString m_name;
};

} // namespace qqsfpm
