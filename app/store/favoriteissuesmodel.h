#pragma once

#include "app/store/issuelistmodel.h"

#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>

// The user's favourite issues among the cached ones, in the order of the issue list,
// with the roles of the issue list plus the texts a list row shows: "summaryText",
// "statusName", "statusColorName" ("gray" when the status names none) and "img" (the
// issue type's icon).
class FavoriteIssuesModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(IssueListModel* issues READ issues WRITE setIssues NOTIFY issuesChanged)
    Q_PROPERTY(QStringList favoriteIds READ favoriteIds WRITE setFavoriteIds NOTIFY favoriteIdsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { SummaryTextRole = Qt::UserRole + 100, StatusNameRole, StatusColorNameRole, ImgRole };

    explicit FavoriteIssuesModel(QObject* parent = nullptr);

    IssueListModel* issues() const { return m_issues; }
    void setIssues(IssueListModel* issues);
    QStringList favoriteIds() const { return m_favoriteIds; }
    void setFavoriteIds(const QStringList& ids);
    int count() const { return rowCount(); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A row's roles as an object, as the views' get(index) of a list model.
    Q_INVOKABLE QVariantMap get(int row) const;
    // One role of a row by its name; invalid for a row or name the model lacks.
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;

signals:
    void issuesChanged();
    void favoriteIdsChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    IssueListModel* m_issues = nullptr;
    QStringList m_favoriteIds;
    QSet<QString> m_favorites;
};
