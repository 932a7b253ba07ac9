/*
 * Declares the abstract sorter base exposed to QML. Its enabled state, sort order (also settable
 * as a boolean) and priority are properties whose changes announce themselves and raise
 * invalidated(). compareRows() is the entry point that callers use to compare two rows. The three
 * lifecycle hooks do nothing unless a subclass overrides them.
 */
#pragma once

#include <QModelIndex>
#include <QObject>

namespace qqsfpm {

class QQmlSortFilterProxyModel;

// Base of every sorter: compares two source rows three-way and applies its own
// sort order. The model asks its enabled sorters by descending priority.
class Sorter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool ascendingOrder READ ascendingOrder WRITE setAscendingOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)

public:
    explicit Sorter(QObject* parent = nullptr);
    // Pure virtual, so the class cannot be instantiated. It still has a body, which every subclass
    // destructor calls.
    ~Sorter() override = 0;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool ascendingOrder() const { return m_sortOrder == Qt::AscendingOrder; }
    // Shares sortOrderChanged with sortOrder, because both read and write the same field.
    void setAscendingOrder(bool ascendingOrder);
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(Qt::SortOrder sortOrder);
    int priority() const { return m_priority; }
    void setPriority(int priority);

    // Negative: the left row sorts first; the sort order is applied.
    int compareRows(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                    const QQmlSortFilterProxyModel& model) const;

    virtual void proxyModelCompleted(const QQmlSortFilterProxyModel& model);
    virtual void sortStarted(const QQmlSortFilterProxyModel& model);
    virtual void sortFinished(const QQmlSortFilterProxyModel& model);

public slots:
    void invalidate();

signals:
    void enabledChanged();
    void sortOrderChanged();
    void priorityChanged();
    // Raised when this sorter's ordering may have changed; changes to order or priority raise it
    // only while the sorter is enabled.
    void invalidated();

protected:
    // By default this is derived from lessThan(), so a subclass overrides either this or
    // lessThan().
    virtual int compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                        const QQmlSortFilterProxyModel& model) const;
    virtual bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                          const QQmlSortFilterProxyModel& model) const;

private:
    bool m_enabled = true;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // A plain ranking value; the setter applies no range check.
    int m_priority = 0;
};

} // namespace qqsfpm
