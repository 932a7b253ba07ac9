/*
 * Filters the issue list down to the top-level rows whose id, as text, is among the favourite ids,
 * keeping the source's order. It adds four display roles computed from the whole issue, which is
 * parsed again on each read. count follows every change to the proxy's rows through the signal
 * connections made in the constructor.
 */
#include "app/store/favoriteissuesmodel.h"

#include "app/store/modelrowroles.h"
#include "app/store/storedvalue.h"

#include <QJsonObject>

namespace {

// A missing or non-object member gives an empty object, so chained lookups need no checks.
QJsonObject member(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toObject();
}

} // namespace

FavoriteIssuesModel::FavoriteIssuesModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // count is rowCount(), so every structural change of the proxy re-announces it.
    connect(this, &QAbstractItemModel::rowsInserted, this, &FavoriteIssuesModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &FavoriteIssuesModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &FavoriteIssuesModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &FavoriteIssuesModel::countChanged);
}

void FavoriteIssuesModel::setIssues(IssueListModel* issues)
{
    if (m_issues == issues)
        return;
    m_issues = issues;
    setSourceModel(issues);
    emit issuesChanged();
    emit countChanged();
}

void FavoriteIssuesModel::setFavoriteIds(const QStringList& ids)
{
    if (m_favoriteIds == ids)
        return;
    m_favoriteIds = ids;
    // The set serves the per-row lookups, while the list is kept to return exactly as given;
    // duplicate ids collapse in the set.
    m_favorites = QSet<QString>(ids.cbegin(), ids.cend());
    // Re-runs only the row filter, which inserts or removes rows without resetting the model.
    invalidateRowsFilter();
    emit favoriteIdsChanged();
    emit countChanged();
}

bool FavoriteIssuesModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Child rows, and any row without an issue list, are rejected.
    if (sourceParent.isValid() || !m_issues)
        return false;
    return m_favorites.contains(StoredValue::scriptText(m_issues->headAt(sourceRow).value(QLatin1String("id"))));
}

QVariant FavoriteIssuesModel::data(const QModelIndex& index, int role) const
{
    // Roles below SummaryTextRole are the issue list's own and go through the base, which maps
    // them to the source.
    if (role < SummaryTextRole || !index.isValid() || !m_issues)
        return QSortFilterProxyModel::data(index, role);
    const QJsonObject fields = member(m_issues->issueAt(mapToSource(index).row()), "fields");
    const QJsonObject status = member(fields, "status");
    switch (role) {
    case SummaryTextRole:
        return fields.value(QLatin1String("summary")).toVariant();
    case StatusNameRole:
        // Without a status object the name is a null string.
        return status.isEmpty() ? QString() : status.value(QLatin1String("name")).toVariant();
    case StatusColorNameRole: {
        const QString color = StoredValue::scriptText(member(status, "statusCategory").value(QLatin1String("colorName")));
        return color.isEmpty() ? QStringLiteral("gray") : color;
    }
    case ImgRole: {
        const QJsonValue issueType = fields.value(QLatin1String("issuetype"));
        // When the issue type is not an object, the icon is an empty string.
        return issueType.isObject() ? issueType.toObject().value(QLatin1String("iconUrl")).toVariant() : QString();
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> FavoriteIssuesModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(SummaryTextRole, "summaryText");
    names.insert(StatusNameRole, "statusName");
    names.insert(StatusColorNameRole, "statusColorName");
    names.insert(ImgRole, "img");
    return names;
}

QVariantMap FavoriteIssuesModel::get(int row) const
{
    return modelRowRoles(*this, row);
}

QVariant FavoriteIssuesModel::get(int row, const QString& roleName) const
{
    // An unknown name maps to role -1, which the base answers with an invalid value, as it does
    // for a row out of range.
    return data(index(row, 0), roleNames().key(roleName.toUtf8(), -1));
}
