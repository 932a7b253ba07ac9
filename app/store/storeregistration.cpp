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
    qmlRegisterType<CacheWriter>("Daxum", 4, 0, "CacheWriter");
    qmlRegisterType<IssueStore>("Daxum", 4, 0, "IssueStore");
    qmlRegisterUncreatableType<IssueListModel>("Daxum", 4, 0, "IssueListModel",
        QStringLiteral("The issue list of an IssueStore"));
    qmlRegisterType<FavoriteIssuesModel>("Daxum", 4, 0, "FavoriteIssuesModel");
    qmlRegisterType<WorklogRows>("Daxum", 4, 0, "WorklogRows");
    qmlRegisterType<WorklogStore>("Daxum", 4, 0, "WorklogStore");
}
