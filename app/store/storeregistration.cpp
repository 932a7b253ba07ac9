/*
 * Makes the store's C++ types known to QML under module "Wexa" 1.0. Documents can create five of
 * them, while IssueListModel can only be reached as an IssueStore's list, and creating it fails
 * with the given message.
 */
#include "app/store/storeregistration.h"

#include "app/store/cachewriter.h"
#include "app/store/favoriteissuesmodel.h"
#include "app/store/issuelistmodel.h"
#include "app/store/issuestore.h"
#include "app/store/worklogrows.h"
#include "app/store/worklogstore.h"

#include <QQmlEngine>

void registerStoreTypes()
{
    qmlRegisterType<CacheWriter>("Wexa", 1, 0, "CacheWriter");
    qmlRegisterType<IssueStore>("Wexa", 1, 0, "IssueStore");
    qmlRegisterUncreatableType<IssueListModel>("Wexa", 1, 0, "IssueListModel",
        QStringLiteral("The issue list of an IssueStore"));
    qmlRegisterType<FavoriteIssuesModel>("Wexa", 1, 0, "FavoriteIssuesModel");
    qmlRegisterType<WorklogRows>("Wexa", 1, 0, "WorklogRows");
    qmlRegisterType<WorklogStore>("Wexa", 1, 0, "WorklogStore");
}
