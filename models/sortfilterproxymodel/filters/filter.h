#pragma once

#include <QModelIndex>
#include <QObject>
#include <QVariant>

namespace qqsfpm {

class QQmlSortFilterProxyModel;

// Base of every filter: decides whether a source row passes. `enabled` and
// `inverted` are applied here around the concrete filter's own rule.
class Filter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY invertedChanged)

public:
    explicit Filter(QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool inverted() const { return m_inverted; }
    void setInverted(bool inverted);

    bool filterAcceptsRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const;
    virtual void proxyModelCompleted(const QQmlSortFilterProxyModel& model);

    // Sign of left − right: two texts compare by UTF-16 code units, anything else
    // numerically (a not-a-number compares equal).
    static int compare(const QVariant& left, const QVariant& right);

public slots:
    void invalidate();

signals:
    void enabledChanged();
    void invertedChanged();
    void invalidated();

protected:
    virtual bool filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const = 0;

private:
    bool m_enabled = true;
    bool m_inverted = false;
};

} // namespace qqsfpm
