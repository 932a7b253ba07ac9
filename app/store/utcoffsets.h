#pragma once

#include <QtGlobal>

#include <unordered_map>

// The local time zone's offset from UTC at instants, asked of the time zone once per
// UTC day: a day whose offset is the same at its first and its last millisecond keeps
// it throughout, so the time zone is asked at each instant only on the days its
// clocks change.
class UtcOffsets
{
public:
    // The offset in milliseconds at `msecs` since the epoch.
    qint64 at(qint64 msecs);

private:
    // By UTC day: its offset, or none when it changes within the day.
    std::unordered_map<qint64, qint64> m_dayOffsets;
};
