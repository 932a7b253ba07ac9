#include "offlinedatabasecheck.h"

#include "offlinedatabases.h"

QStringList OfflineDatabaseCheck::damaged() const
{
    return OfflineDatabases::damaged();
}
