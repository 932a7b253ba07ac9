/*
 * Implements the QML sort/filter proxy on top of QSortFilterProxyModel. It adds properties
 * addressed by role name, a value filter, a custom row order, Filter, Sorter and ProxyRole
 * elements, and computed roles numbered after the source roles. Every read goes through
 * sourceData, which routes a role number to a proxy role, to a column-backed role or to the source
 * model. Nothing is filtered or sorted until componentComplete sets m_completed. After that,
 * changes apply at once, or, when delayed is set, are posted once to the event loop through
 * postInvocation and its queued flags.
 */
#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"

#include "models/sortfilterproxymodel/filters/filter.h"
#include "models/sortfilterproxymodel/proxyroles/proxyrole.h"
#include "models/sortfilterproxymodel/sortcomparison.h"
#include "models/sortfilterproxymodel/sorters/sorter.h"

#include <QRegularExpression>

namespace qqsfpm {

QQmlSortFilterProxyModel::QQmlSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Lets the base re-filter and re-sort as source rows change; updateSorting also depends on
    // this being on.
    setDynamicSortFilter(true);
    // Filter and sort role numbers are resolved from names, so they are looked up again whenever
    // the source or its roles may have changed.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, &QQmlSortFilterProxyModel::updateRoles);
    connect(this, &QAbstractItemModel::modelReset, this, &QQmlSortFilterProxyModel::updateRoles);
    // Any change to the row set can change count; the signals' extra arguments are dropped.
    connect(this, &QAbstractItemModel::rowsInserted, this, &QQmlSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &QQmlSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &QQmlSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &QQmlSortFilterProxyModel::countChanged);
    // Changes to source roles are relayed to proxy and column roles, whose values may derive from
    // them.
    connect(this, &QAbstractItemModel::dataChanged, this, &QQmlSortFilterProxyModel::onDataChanged);
    // A new custom order re-sorts at once through this connection, even when delayed is set.
    connect(this, &QQmlSortFilterProxyModel::customSortOrderChanged, this, &QQmlSortFilterProxyModel::updateSorting);
}

template <typename SortRun>
void QQmlSortFilterProxyModel::runSort(SortRun&& sortRun)
{
    // The list is copied once, so both loops notify the same sorters around the single sort run.
    const QList<Sorter*> list = sorters();
    for (Sorter* sorter : list)
        sorter->sortStarted(*this);
    sortRun();
    for (Sorter* sorter : list)
        sorter->sortFinished(*this);
    emit sortFinished();
}

int QQmlSortFilterProxyModel::count() const
{
    // Counts top-level rows only.
    return rowCount();
}

void QQmlSortFilterProxyModel::setDelayed(bool delayed)
{
    if (m_delayed == delayed)
        return;
    m_delayed = delayed;
    emit delayedChanged();
}

void QQmlSortFilterProxyModel::setFilterRoleName(const QString& filterRoleName)
{
    if (m_filterRoleName == filterRoleName)
        return;
    m_filterRoleName = filterRoleName;
    // An unknown name leaves the previous filter role in place until updateRoles resolves it
    // again.
    updateFilterRole();
    emit filterRoleNameChanged();
}

void QQmlSortFilterProxyModel::setFilterPattern(const QString& filterPattern)
{
    if (m_filterPattern == filterPattern)
        return;
    m_filterPattern = filterPattern;
    updateFilterExpression();
    emit filterPatternChanged();
}

void QQmlSortFilterProxyModel::setFilterPatternSyntax(PatternSyntax syntax)
{
    if (m_filterPatternSyntax == syntax)
        return;
    m_filterPatternSyntax = syntax;
    updateFilterExpression();
    emit filterPatternSyntaxChanged();
}

void QQmlSortFilterProxyModel::setFilterValue(const QVariant& filterValue)
{
    if (m_filterValue == filterValue)
        return;
    m_filterValue = filterValue;
    // The value is compared in filterAcceptsRow, so only a re-filter is needed.
    queueInvalidateFilter();
    emit filterValueChanged();
}

void QQmlSortFilterProxyModel::setSortRoleName(const QString& sortRoleName)
{
    if (m_sortRoleName == sortRoleName)
        return;
    m_sortRoleName = sortRoleName;
    updateSortRole();
    emit sortRoleNameChanged();
}

void QQmlSortFilterProxyModel::setAscendingSortOrder(bool ascendingSortOrder)
{
    if (m_ascendingSortOrder == ascendingSortOrder)
        return;
    m_ascendingSortOrder = ascendingSortOrder;
    emit ascendingSortOrderChanged();
    // The direction is read in lessThan, so a re-sort is queued.
    queueUpdateSorting();
}

void QQmlSortFilterProxyModel::setColumnRoleNames(const QStringList& columnRoleNames)
{
    if (m_columnRoleNames == columnRoleNames)
        return;
    m_columnRoleNames = columnRoleNames;
    // This setter does not rebuild the role table; updateRoleNames picks up the names on the next
    // model reset.
    emit columnRoleNamesChanged(m_columnRoleNames);
}

void QQmlSortFilterProxyModel::setCustomSortOrder(const QList<int>& customSortOrder)
{
    if (m_customSortOrder == customSortOrder)
        return;
    m_customSortOrder = customSortOrder;
    // The resulting re-sort runs through the constructor's connection to updateSorting.
    emit customSortOrderChanged(m_customSortOrder);
}

void QQmlSortFilterProxyModel::classBegin()
{
}

void QQmlSortFilterProxyModel::componentComplete()
{
    // Set first, so the elements' completion hooks and the invalidate below see a completed model.
    m_completed = true;
    for (Filter* filter : filters())
        filter->proxyModelCompleted(*this);
    for (Sorter* sorter : sorters())
        sorter->proxyModelCompleted(*this);
    for (ProxyRole* proxyRole : proxyRoles())
        proxyRole->proxyModelCompleted(*this);
    // The full invalidate below replaces any queued one; clearing the flag also lets
    // invalidateFilter run again.
    m_invalidateQueued = false;
    QSortFilterProxyModel::invalidate();
    updateSorting();
}

QVariant QQmlSortFilterProxyModel::sourceData(const QModelIndex& sourceIndex, const QString& roleName) const
{
    // An unknown name reads DisplayRole instead.
    const int role = roleNumber(roleName);
    return sourceData(sourceIndex, role == -1 ? Qt::DisplayRole : role);
}

QVariant QQmlSortFilterProxyModel::sourceData(const QModelIndex& sourceIndex, int role) const
{
    // No model has negative roles, and some source models fail on them.
    const QAbstractItemModel* source = sourceModel();
    if (!source || role < 0)
        return {};
    // Proxy role numbers sit above every other number (see updateRoleNames) and are looked up
    // first.
    if (const auto proxyRole = m_proxyRoleMap.constFind(role); proxyRole != m_proxyRoleMap.cend())
        return proxyRole->first->roleData(sourceIndex, *this, proxyRole->second);
    // Once any column names are set, every role at or above Qt::UserRole reads the display text of
    // column role minus UserRole in the same row; for example, with ["a","b"], role UserRole+1
    // reads column 1.
    if (role >= Qt::UserRole && !m_columnRoleNames.isEmpty()) {
        const QModelIndex cell = source->index(sourceIndex.row(), role - Qt::UserRole, sourceIndex.parent());
        return source->data(cell, Qt::DisplayRole);
    }
    return source->data(sourceIndex, role);
}

QString QQmlSortFilterProxyModel::createRegExpPattern(PatternSyntax syntax, const QString& pattern)
{
    switch (syntax) {
    case Wildcard:
        // Gives an anchored expression, so the wildcard has to cover the whole text.
        return QRegularExpression::wildcardToRegularExpression(pattern);
    case FixedString:
        // Escapes metacharacters, so "a.b" matches only the literal text.
        return QRegularExpression::escape(pattern);
    case RegExp:
        break;
    }
    return pattern;
}

int QQmlSortFilterProxyModel::roleForName(const QString& roleName) const
{
    // Unlike roleNumber, it has no fallback to the source's names before the table is built;
    // unknown names give -1.
    return m_rolesByName.value(roleName, -1);
}

QVariantMap QQmlSortFilterProxyModel::get(int row) const
{
    // Keys are role names, and the values come from data, so proxy and column roles are included.
    QVariantMap values;
    const QModelIndex proxyIndex = index(row, 0);
    const QHash<int, QByteArray> roles = roleNames();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        values.insert(QString::fromUtf8(role.value()), data(proxyIndex, role.key()));
    return values;
}

QVariant QQmlSortFilterProxyModel::get(int row, const QString& roleName) const
{
    // An unknown name gives role -1, which sourceData turns into an invalid value.
    return data(index(row, 0), roleForName(roleName));
}

QModelIndex QQmlSortFilterProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    return QSortFilterProxyModel::mapToSource(proxyIndex);
}

int QQmlSortFilterProxyModel::mapToSource(int proxyRow) const
{
    const QModelIndex sourceIndex = mapToSource(index(proxyRow, 0));
    // -1 when the proxy row does not exist.
    return sourceIndex.isValid() ? sourceIndex.row() : -1;
}

QModelIndex QQmlSortFilterProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    return QSortFilterProxyModel::mapFromSource(sourceIndex);
}

int QQmlSortFilterProxyModel::mapFromSource(int sourceRow) const
{
    if (!sourceModel())
        return -1;
    const QModelIndex proxyIndex = mapFromSource(sourceModel()->index(sourceRow, 0));
    // -1 when the source row is filtered out or does not exist.
    return proxyIndex.isValid() ? proxyIndex.row() : -1;
}

int QQmlSortFilterProxyModel::columnCount(const QModelIndex& parent) const
{
    // A proxy parent means nothing to the source model: it is mapped first.
    return sourceModel() ? sourceModel()->columnCount(mapToSource(parent)) : 0;
}

int QQmlSortFilterProxyModel::columnCount() const
{
    return columnCount(QModelIndex());
}

QVariant QQmlSortFilterProxyModel::data(const QModelIndex& index, int role) const
{
    // Every read, proxy and column roles included, is answered against the mapped source row.
    return sourceData(mapToSource(index), role);
}

void QQmlSortFilterProxyModel::sort(int column, Qt::SortOrder order)
{
    // Wrapped so sorters are notified around every sort, including those the base starts.
    runSort([&] { QSortFilterProxyModel::sort(column, order); });
}

QHash<int, QByteArray> QQmlSortFilterProxyModel::roleNames() const
{
    // Once built, the table holds the source roles plus the column and proxy roles; before that,
    // the source's own names are returned.
    if (!m_roleNames.isEmpty())
        return m_roleNames;
    return sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>();
}

void QQmlSortFilterProxyModel::setSourceModel(QAbstractItemModel* model)
{
    // Any earlier one-shot connection is dropped first; a source without role names yet gets its
    // roles read when its first rows arrive.
    disconnect(m_initRolesConnection);
    if (model && model->roleNames().isEmpty())
        m_initRolesConnection = connect(model, &QAbstractItemModel::rowsInserted,
                                        this, &QQmlSortFilterProxyModel::initRoles);
    QSortFilterProxyModel::setSourceModel(model);
}

bool QQmlSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Every row passes until completion; componentComplete then re-filters everything.
    if (!m_completed)
        return true;
    const QModelIndex sourceIndex = sourceModel()->index(sourceRow, 0, sourceParent);
    // Compares the raw source value of filterRole with ==; an invalid filterValue turns this check
    // off.
    if (m_filterValue.isValid() && sourceModel()->data(sourceIndex, filterRole()) != m_filterValue)
        return false;
    // An empty base pattern accepts every row; the base would still read the row.
    if (!filterRegularExpression().pattern().isEmpty()
        && !QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    return allFiltersAccept(sourceIndex, *this);
}

bool QQmlSortFilterProxyModel::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
    // Rows keep source order until completion.
    if (!m_completed)
        return sourceLeft.row() < sourceRight.row();
    // Keys are indexed by source row, and rows past the end of the list sort after all keyed rows;
    // for example, keys [2,0,1] order the rows 1, 2, 0, then row 3.
    if (!m_customSortOrder.isEmpty()) {
        const qsizetype keys = m_customSortOrder.size();
        if (sourceLeft.row() >= keys)
            return false;
        if (sourceRight.row() >= keys)
            return true;
        return m_customSortOrder.at(sourceLeft.row()) < m_customSortOrder.at(sourceRight.row());
    }
    if (!m_sortRoleName.isEmpty()) {
        // A tie on the sort role falls through to the sorters. The base always sorts ascending, so
        // the direction is applied here; for example, order -1 with ascending false returns false.
        if (const int order = compareBySortRole(sourceLeft, sourceRight))
            return (order < 0) == m_ascendingSortOrder;
    }
    // Enabled sorters are tried from highest priority, and the first non-zero result decides.
    for (const Sorter* sorter : sortersByPriority()) {
        if (!sorter->enabled())
            continue;
        if (const int order = sorter->compareRows(sourceLeft, sourceRight, *this))
            return order < 0;
    }
    // The final tie-break by source row keeps the order total and repeatable.
    return sourceLeft.row() < sourceRight.row();
}

void QQmlSortFilterProxyModel::onFilterAppended(Filter* filter)
{
    // UniqueConnection keeps a filter that is appended again from being connected twice.
    connect(filter, &Filter::invalidated, this, &QQmlSortFilterProxyModel::queueInvalidateFilter,
            Qt::UniqueConnection);
    queueInvalidateFilter();
}

void QQmlSortFilterProxyModel::onFilterRemoved(Filter* filter)
{
    Q_UNUSED(filter)
    queueInvalidateFilter();
}

void QQmlSortFilterProxyModel::onFiltersCleared()
{
    queueInvalidateFilter();
}

void QQmlSortFilterProxyModel::onSorterAppended(Sorter* sorter)
{
    connect(sorter, &Sorter::invalidated, this, &QQmlSortFilterProxyModel::queueUpdateSorting,
            Qt::UniqueConnection);
    // A priority change only drops the cached order; sortersByPriority rebuilds it on next use.
    connect(sorter, &Sorter::priorityChanged, this, &QQmlSortFilterProxyModel::forgetSorterOrder,
            Qt::UniqueConnection);
    forgetSorterOrder();
    queueUpdateSorting();
}

void QQmlSortFilterProxyModel::onSorterRemoved(Sorter* sorter)
{
    Q_UNUSED(sorter)
    forgetSorterOrder();
    queueUpdateSorting();
}

void QQmlSortFilterProxyModel::onSortersCleared()
{
    forgetSorterOrder();
    queueUpdateSorting();
}

void QQmlSortFilterProxyModel::onProxyRoleAppended(ProxyRole* proxyRole)
{
    // A new role changes the role table, so the model is reset, and resetInternalData rebuilds the
    // table during that reset.
    beginResetModel();
    connect(proxyRole, &ProxyRole::invalidated, this, &QQmlSortFilterProxyModel::queueInvalidateProxyRoles,
            Qt::UniqueConnection);
    // A rename by the element brackets a reset of its own, so the role table is rebuilt with the
    // new names.
    connect(proxyRole, &ProxyRole::namesAboutToBeChanged, this, &QQmlSortFilterProxyModel::beginResetModel,
            Qt::UniqueConnection);
    connect(proxyRole, &ProxyRole::namesChanged, this, &QQmlSortFilterProxyModel::endResetModel,
            Qt::UniqueConnection);
    endResetModel();
}

void QQmlSortFilterProxyModel::onProxyRoleRemoved(ProxyRole* proxyRole)
{
    Q_UNUSED(proxyRole)
    beginResetModel();
    endResetModel();
}

void QQmlSortFilterProxyModel::onProxyRolesCleared()
{
    beginResetModel();
    endResetModel();
}

void QQmlSortFilterProxyModel::resetInternalData()
{
    // Called by the base inside every model reset, after which the role table matches the current
    // source, columns and proxy roles.
    QSortFilterProxyModel::resetInternalData();
    updateRoleNames();
}

void QQmlSortFilterProxyModel::queueInvalidateFilter()
{
    if (!m_delayed) {
        invalidateFilter();
        return;
    }
    // A queued full invalidate re-filters as well, so no separate filter pass is posted.
    if (!m_invalidateQueued)
        postInvocation("invalidateFilter", m_invalidateFilterQueued);
}

void QQmlSortFilterProxyModel::invalidateFilter()
{
    m_invalidateFilterQueued = false;
    // Does nothing before completion, or while a full invalidate is pending that will re-filter
    // anyway.
    if (!m_completed || m_invalidateQueued)
        return;
    QSortFilterProxyModel::invalidateFilter();
    emit filterFinished();
}

void QQmlSortFilterProxyModel::queueInvalidate()
{
    if (m_delayed)
        postInvocation("invalidate", m_invalidateQueued);
    else
        invalidate();
}

void QQmlSortFilterProxyModel::invalidate()
{
    m_invalidateQueued = false;
    // Before completion nothing happens; componentComplete invalidates once.
    if (m_completed)
        QSortFilterProxyModel::invalidate();
}

void QQmlSortFilterProxyModel::queueUpdateSorting()
{
    if (m_delayed)
        postInvocation("updateSorting", m_sortQueued);
    else
        updateSorting();
}

void QQmlSortFilterProxyModel::updateSorting()
{
    m_sortQueued = false;
    // Without anything to sort by, the rows keep source order: the base restores
    // it without comparing rows.
    const int column = hasSortCriteria() ? 0 : -1;
    // Only this column and ascending order are ever requested here; when both already hold, a
    // plain sort call would change nothing.
    if (dynamicSortFilter() && sortColumn() == column && sortOrder() == Qt::AscendingOrder) {
        // The base skips a sort to the column and order it already has while it
        // sorts dynamically; switching dynamic sorting on again re-sorts once.
        runSort([this] { setDynamicSortFilter(true); });
    } else {
        sort(column, Qt::AscendingOrder);
    }
}

void QQmlSortFilterProxyModel::queueInvalidateProxyRoles()
{
    // Proxy role values can decide filtering and sorting, so a full invalidate accompanies the
    // data-change notice.
    queueInvalidate();
    if (m_delayed)
        postInvocation("invalidateProxyRoles", m_invalidateProxyRolesQueued);
    else
        invalidateProxyRoles();
}

void QQmlSortFilterProxyModel::invalidateProxyRoles()
{
    m_invalidateProxyRolesQueued = false;
    // Nothing is announced before completion or when there are no rows.
    if (!m_completed || rowCount() == 0)
        return;
    // One notice covers every cell and lists only the proxy role numbers.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), m_proxyRoleNumbers);
}

void QQmlSortFilterProxyModel::updateRoleNames()
{
    if (!sourceModel())
        return;
    // Starts from the source's table; column roles then take the numbers Qt::UserRole + k and
    // replace any source name there.
    m_roleNames = sourceModel()->roleNames();
    m_columnRoleNumbers.clear();
    for (qsizetype column = 0; column < m_columnRoleNames.size(); ++column) {
        const int role = Qt::UserRole + int(column);
        m_roleNames.insert(role, m_columnRoleNames.at(column).toLocal8Bit());
        m_columnRoleNumbers.append(role);
    }
    m_proxyRoleMap.clear();
    m_proxyRoleNumbers.clear();
    // Proxy numbers continue above the largest number in use; for example, source roles 0 and 257
    // plus one column role at 256 give a pattern's two groups 258 and 259.
    int next = -1;
    for (auto role = m_roleNames.cbegin(); role != m_roleNames.cend(); ++role)
        next = std::max(next, role.key());
    for (ProxyRole* proxyRole : proxyRoles()) {
        // Each name gets its own number even when repeated; for a repeated name, m_rolesByName
        // keeps whichever number the hash visits last.
        for (const QString& name : proxyRole->names()) {
            ++next;
            m_roleNames.insert(next, name.toUtf8());
            m_proxyRoleMap.insert(next, {proxyRole, name});
            m_proxyRoleNumbers.append(next);
        }
    }
    m_rolesByName.clear();
    for (auto role = m_roleNames.cbegin(); role != m_roleNames.cend(); ++role)
        m_rolesByName.insert(QString::fromUtf8(role.value()), role.key());
    ++m_roleTableGeneration;
}

void QQmlSortFilterProxyModel::updateRoles()
{
    updateFilterRole();
    updateSortRole();
}

void QQmlSortFilterProxyModel::updateFilterRole()
{
    const int role = roleNumber(m_filterRoleName);
    // An unknown name leaves the current filter role unchanged.
    if (role != -1)
        setFilterRole(role);
}

void QQmlSortFilterProxyModel::updateSortRole()
{
    const int role = roleNumber(m_sortRoleName);
    if (role == -1)
        return;
    setSortRole(role);
    queueUpdateSorting();
}

void QQmlSortFilterProxyModel::initRoles()
{
    // One-shot: only the first insertion rebuilds the roles.
    disconnect(m_initRolesConnection);
    // Rebuilds the role table directly, without sending reset signals.
    resetInternalData();
    updateRoles();
}

void QQmlSortFilterProxyModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                             const QList<int>& roles)
{
    // An empty list already covers every role, and lists equal to the proxy or column numbers are
    // this model's own notices, which are ignored so they do not relay again.
    if (roles.isEmpty() || roles == m_proxyRoleNumbers || roles == m_columnRoleNumbers)
        return;
    if (!m_proxyRoleNumbers.isEmpty())
        emit dataChanged(topLeft, bottomRight, m_proxyRoleNumbers);
    if (!m_columnRoleNumbers.isEmpty())
        emit dataChanged(topLeft, bottomRight, m_columnRoleNumbers);
}

void QQmlSortFilterProxyModel::forgetSorterOrder()
{
    m_sortersByPriority.reset();
}

void QQmlSortFilterProxyModel::updateFilterExpression()
{
    // Copies the current expression to keep its options, such as case, and replaces only the
    // pattern.
    QRegularExpression expression = filterRegularExpression();
    expression.setPattern(createRegExpPattern(m_filterPatternSyntax, m_filterPattern));
    setFilterRegularExpression(expression);
}

int QQmlSortFilterProxyModel::compareBySortRole(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
    const int role = sortRole();
    const QAbstractItemModel* source = sourceModel();
    const QVariant left = source->data(sourceLeft, role);
    const QVariant right = source->data(sourceRight, role);
    if (const std::optional<int> order = compareSameNumbers(left, right))
        return *order;
    // Two strings are compared with the model's case and locale settings.
    if (left.typeId() == QMetaType::QString && right.typeId() == QMetaType::QString) {
        return compareTexts(*static_cast<const QString*>(left.constData()),
                            *static_cast<const QString*>(right.constData()), sortCaseSensitivity(),
                            isSortLocaleAware());
    }
    // The text settings never decide when a number takes part, and reading them
    // costs at every comparison.
    if (isNumber(left) || isNumber(right))
        return compareForSort(left, right);
    return compareForSort(left, right, sortCaseSensitivity(), isSortLocaleAware());
}

bool QQmlSortFilterProxyModel::hasSortCriteria() const
{
    // Before completion rows keep source order whatever is configured.
    if (!m_completed)
        return false;
    // A custom order or a sort role counts as a criterion on its own, with no sorter enabled.
    if (!m_customSortOrder.isEmpty() || !m_sortRoleName.isEmpty())
        return true;
    const QList<Sorter*>& ordered = sortersByPriority();
    return std::any_of(ordered.cbegin(), ordered.cend(), [](const Sorter* sorter) { return sorter->enabled(); });
}

int QQmlSortFilterProxyModel::roleNumber(const QString& roleName) const
{
    if (!m_roleNames.isEmpty())
        return m_rolesByName.value(roleName, -1);
    // Before the table is built, names are resolved against the source's own names; -1 when the
    // name is unknown or there is no source.
    return sourceModel() ? sourceModel()->roleNames().key(roleName.toUtf8(), -1) : -1;
}

const QList<Sorter*>& QQmlSortFilterProxyModel::sortersByPriority() const
{
    if (!m_sortersByPriority) {
        QList<Sorter*> ordered = sorters();
        // stable_sort keeps list order among sorters of equal priority, with higher priority
        // first.
        std::stable_sort(ordered.begin(), ordered.end(), [](const Sorter* left, const Sorter* right) {
            return left->priority() > right->priority();
        });
        m_sortersByPriority = std::move(ordered);
    }
    return *m_sortersByPriority;
}

void QQmlSortFilterProxyModel::postInvocation(const char* slot, bool& queued)
{
    if (queued)
        return;
    queued = true;
    // The slot is invoked by name, so it has to be invokable on this object; the flag allows at
    // most one pending call of each kind until that slot clears it.
    QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection);
}

} // namespace qqsfpm
