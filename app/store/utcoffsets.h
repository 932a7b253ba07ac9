#pragma once

#include <QtGlobal>

#include <unordered_map>

// The local time zone's offset from UTC at instants, asked of the time zone once per
// UTC day: a day whose offset is the same at its first and its last millisecond keeps
// it throughout, so the time zone is asked at each instant only on the days its
// clocks change. The zone is read once per table. Asking it takes a lock of the C
// library: threads that make many rows at once share offsets kept beforehand instead.
class UtcOffsets
{
public:
    // The offset in milliseconds at `msecs` since the epoch; a new day is kept.
    qint64 at(qint64 msecs);
    // The same from the days kept only, for threads that share them: the time zone is
    // asked on other days.
    qint64 keptAt(qint64 msecs) const;

private:
    // By UTC day: its offset, or none when it changes within the day.
    std::unordered_map<qint64, qint64> m_dayOffsets;
    bool m_zoneRead = false;
};
