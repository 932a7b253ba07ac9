#pragma once

#include <QString>

// A writer of a `Storage` database that may hold writes not yet written. A read of
// the database finishes them first (see PendingWrites).
class PendingWriter
{
public:
    virtual ~PendingWriter() = default;

    virtual QString databaseId() const = 0;
    // Returns once every write asked of the writer is written.
    virtual void flush() = 0;
};
