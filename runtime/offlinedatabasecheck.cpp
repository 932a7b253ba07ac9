/*
 * Forwards to OfflineDatabases::damaged, which blocks the calling thread until the current check
 * finishes.
 */
#include "runtime/offlinedatabasecheck.h"

#include "runtime/offlinedatabases.h"

QStringList OfflineDatabaseCheck::damaged() const
{
    return OfflineDatabases::damaged();
}
