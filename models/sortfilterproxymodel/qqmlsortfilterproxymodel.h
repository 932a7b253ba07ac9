/*
 * Declares a QSortFilterProxyModel that QML creates and configures. It is at once a
 * QQmlParserStatus, which the QML engine tells when property assignment begins and ends, and a
 * container of filters, sorters and proxy roles, whose append, remove and clear hooks it
 * overrides. Filters, sorters and proxy roles read rows back through sourceData and roleNumber,
 * and roleTableGeneration lets them keep role numbers between rebuilds of the role table. The
 * filter, the whole model, the sorting and the proxy roles each have a queue slot, a plain slot
 * and a queued flag, and postInvocation takes a slot name together with such a flag.
 */
#pragma once

#include "models/sortfilterproxymodel/filters/filtercontainer.h"
#include "models/sortfilterproxymodel/proxyroles/proxyrolecontainer.h"
#include "models/sortfilterproxymodel/sorters/sortercontainer.h"

#include <QQmlParserStatus>
#include <QSortFilterProxyModel>

#include <optional>

namespace qqsfpm {

// Only pointers to these three types are used in this header, so forward declarations are enough.
class Filter;
class ProxyRole;
class Sorter;

// A sort/filter proxy model configured from QML: filters, sorters and computed
// (proxy) roles as element lists, filtering and sorting by named roles, a custom
// sort order, column roles for table sources and a delayed mode that collapses
// bursts of changes into one re-filter, re-sort and proxy-role refresh.
class QQmlSortFilterProxyModel : public QSortFilterProxyModel,
                                 public QQmlParserStatus,
                                 public FilterContainer,
                                 public SorterContainer,
                                 public ProxyRoleContainer
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus qqsfpm::FilterContainer qqsfpm::SorterContainer qqsfpm::ProxyRoleContainer)

    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool delayed READ delayed WRITE setDelayed NOTIFY delayedChanged)
    Q_PROPERTY(QString filterRoleName READ filterRoleName WRITE setFilterRoleName NOTIFY filterRoleNameChanged)
    Q_PROPERTY(QString filterPattern READ filterPattern WRITE setFilterPattern NOTIFY filterPatternChanged)
    Q_PROPERTY(PatternSyntax filterPatternSyntax READ filterPatternSyntax WRITE setFilterPatternSyntax
                   NOTIFY filterPatternSyntaxChanged)
    Q_PROPERTY(QVariant filterValue READ filterValue WRITE setFilterValue NOTIFY filterValueChanged)
    Q_PROPERTY(QString sortRoleName READ sortRoleName WRITE setSortRoleName NOTIFY sortRoleNameChanged)
    Q_PROPERTY(bool ascendingSortOrder READ ascendingSortOrder WRITE setAscendingSortOrder
                   NOTIFY ascendingSortOrderChanged)
    Q_PROPERTY(QQmlListProperty<qqsfpm::Filter> filters READ filtersListProperty)
    Q_PROPERTY(QQmlListProperty<qqsfpm::Sorter> sorters READ sortersListProperty)
    Q_PROPERTY(QQmlListProperty<qqsfpm::ProxyRole> proxyRoles READ proxyRolesListProperty)
    Q_PROPERTY(QStringList columnRoleNames READ columnRoleNames WRITE setColumnRoleNames
                   NOTIFY columnRoleNamesChanged)
    Q_PROPERTY(QList<int> customSortOrder READ customSortOrder WRITE setCustomSortOrder
                   NOTIFY customSortOrderChanged)

public:
    // Values start at 1, and Q_ENUM registers their names with the meta-object so that QML can use
    // them as property values.
    enum PatternSyntax { RegExp = 1, Wildcard = 2, FixedString = 3 };
    Q_ENUM(PatternSyntax)

    explicit QQmlSortFilterProxyModel(QObject* parent = nullptr);

    int count() const;
    bool delayed() const { return m_delayed; }
    void setDelayed(bool delayed);
    const QString& filterRoleName() const { return m_filterRoleName; }
    void setFilterRoleName(const QString& filterRoleName);
    const QString& filterPattern() const { return m_filterPattern; }
    void setFilterPattern(const QString& filterPattern);
    PatternSyntax filterPatternSyntax() const { return m_filterPatternSyntax; }
    void setFilterPatternSyntax(PatternSyntax syntax);
    const QVariant& filterValue() const { return m_filterValue; }
    void setFilterValue(const QVariant& filterValue);
    const QString& sortRoleName() const { return m_sortRoleName; }
    void setSortRoleName(const QString& sortRoleName);
    bool ascendingSortOrder() const { return m_ascendingSortOrder; }
    void setAscendingSortOrder(bool ascendingSortOrder);
    const QStringList& columnRoleNames() const { return m_columnRoleNames; }
    void setColumnRoleNames(const QStringList& columnRoleNames);
    const QList<int>& customSortOrder() const { return m_customSortOrder; }
    void setCustomSortOrder(const QList<int>& customSortOrder);

    // These are the QQmlParserStatus hooks. The engine calls classBegin before it assigns the
    // declared properties and componentComplete after all of them are set.
    void classBegin() override;
    void componentComplete() override;

    // What filters, sorters and proxy roles read: the row's value of a role by
    // name (a name no role bears reads the display role) or by number, proxy
    // roles and column roles included.
    QVariant sourceData(const QModelIndex& sourceIndex, const QString& roleName) const;
    // Same read by role number, for callers that already hold a number, such as RoleSorter with
    // the result of RoleLookup::roleIn.
    QVariant sourceData(const QModelIndex& sourceIndex, int role) const;

    // The number of the role bearing the name in roleNames(), −1 when none does.
    int roleNumber(const QString& roleName) const;

    // Static, so it needs no model instance.
    static QString createRegExpPattern(PatternSyntax syntax, const QString& pattern);

    // Q_INVOKABLE makes these members callable from QML scripts.
    Q_INVOKABLE int roleForName(const QString& roleName) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;
    Q_INVOKABLE QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    // The int overloads map plain row numbers for QML callers, alongside the index forms that the
    // proxy machinery uses.
    Q_INVOKABLE int mapToSource(int proxyRow) const;
    Q_INVOKABLE QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    Q_INVOKABLE int mapFromSource(int sourceRow) const;
    Q_INVOKABLE int columnCount(const QModelIndex& parent) const override;
    // Parameterless form for QML callers.
    Q_INVOKABLE int columnCount() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QHash<int, QByteArray> roleNames() const override;
    void setSourceModel(QAbstractItemModel* sourceModel) override;

    // Changes whenever the role table is rebuilt; lets elements keep what they
    // derived from the role names until then.
    quint64 roleTableGeneration() const { return m_roleTableGeneration; }

signals:
    void countChanged();
    void delayedChanged();
    void filterRoleNameChanged();
    void filterPatternChanged();
    void filterPatternSyntaxChanged();
    void filterValueChanged();
    void sortRoleNameChanged();
    void ascendingSortOrderChanged();
    void columnRoleNamesChanged(const QStringList& columnRoleNames);
    void customSortOrderChanged(const QList<int>& customSortOrder);
    void sortFinished();
    void filterFinished();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // QSortFilterProxyModel passes source indexes here, not proxy indexes.
    bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const override;

    // These override the hooks of the three container bases, which run when an element is appended
    // or removed or when a list is cleared.
    void onFilterAppended(Filter* filter) override;
    void onFilterRemoved(Filter* filter) override;
    void onFiltersCleared() override;
    void onSorterAppended(Sorter* sorter) override;
    void onSorterRemoved(Sorter* sorter) override;
    void onSortersCleared() override;
    void onProxyRoleAppended(ProxyRole* proxyRole) override;
    void onProxyRoleRemoved(ProxyRole* proxyRole) override;
    void onProxyRolesCleared() override;

protected slots:
    void resetInternalData();

private slots:
    // These are declared as slots, so the meta-object can reach them by name, which is the form of
    // postInvocation's slot parameter.
    void queueInvalidateFilter();
    void invalidateFilter();
    void queueInvalidate();
    void invalidate();
    void queueUpdateSorting();
    void updateSorting();
    void queueInvalidateProxyRoles();
    void invalidateProxyRoles();
    void updateRoleNames();
    void updateRoles();
    void updateFilterRole();
    void updateSortRole();
    void initRoles();
    // The signature matches QAbstractItemModel::dataChanged, so it can be connected to the source
    // model's signal.
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void forgetSorterOrder();

private:
    void updateFilterExpression();
    // Runs a sort between the sorters' sortStarted and sortFinished hooks, then
    // emits sortFinished.
    template <typename SortRun>
    void runSort(SortRun&& sortRun);
    int compareBySortRole(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const;
    bool hasSortCriteria() const;
    const QList<Sorter*>& sortersByPriority() const;
    void postInvocation(const char* slot, bool& queued);

    bool m_delayed = false;
    QString m_filterRoleName;
    QVariant m_filterValue;
    QString m_sortRoleName;
    bool m_ascendingSortOrder = true;
    bool m_completed = false;
    // Same form as the one roleNames() returns.
    QHash<int, QByteArray> m_roleNames;
    // Keyed by role name, with the role number as the value.
    QHash<QString, int> m_rolesByName;
    QHash<int, std::pair<ProxyRole*, QString>> m_proxyRoleMap;
    QList<int> m_proxyRoleNumbers;
    bool m_invalidateFilterQueued = false;
    bool m_invalidateQueued = false;
    bool m_invalidateProxyRolesQueued = false;
    bool m_sortQueued = false;
    QStringList m_columnRoleNames;
    // One number for each entry of m_columnRoleNames.
    QList<int> m_columnRoleNumbers;
    QList<int> m_customSortOrder;
    QString m_filterPattern;
    PatternSyntax m_filterPatternSyntax = RegExp;
    // The handle is kept so that this one connection can later be broken on its own.
    QMetaObject::Connection m_initRolesConnection;
    // Starts at 0, as RoleLookup's copy does. RoleLookup also compares the model pointer, which is
    // null at first, so its first roleIn always runs a lookup.
    quint64 m_roleTableGeneration = 0;
    // Mutable so that const members such as sortersByPriority can set it. As an optional, it can
    // also hold no list at all.
    mutable std::optional<QList<Sorter*>> m_sortersByPriority;

};

} // namespace qqsfpm
