#include "app/store/utcoffsets.h"

#include <QDateTime>

#include <ctime>
#include <limits>

namespace {

constexpr qint64 msecsPerDay = 86400000;
constexpr qint64 changing = std::numeric_limits<qint64>::min();

qint64 zoneOffsetAt(qint64 msecs)
{
    return qint64(QDateTime::fromMSecsSinceEpoch(msecs).offsetFromUtc()) * 1000;
}

// The same, from the C library's zone as last read: from the epoch on QDateTime gives
// the C library's offset at the whole second, but reads the zone again at every ask,
// which without a TZ variable costs a look at the zone's file each time. (Before the
// epoch it has rules of its own.)
qint64 libraryOffsetAt(qint64 msecs)
{
    const time_t seconds = time_t(msecs / 1000);
    tm local {};
    return msecs >= 0 && localtime_r(&seconds, &local) ? qint64(local.tm_gmtoff) * 1000 : zoneOffsetAt(msecs);
}

qint64 dayOf(qint64 msecs)
{
    return msecs >= 0 ? msecs / msecsPerDay : (msecs + 1) / msecsPerDay - 1;
}

} // namespace

qint64 UtcOffsets::keptAt(qint64 msecs) const
{
    const auto found = m_dayOffsets.find(dayOf(msecs));
    return found != m_dayOffsets.end() && found->second != changing ? found->second : zoneOffsetAt(msecs);
}

qint64 UtcOffsets::at(qint64 msecs)
{
    const qint64 day = dayOf(msecs);
    auto found = m_dayOffsets.find(day);
    if (found == m_dayOffsets.end()) {
        // The zone is read once, as QDateTime would read it now.
        if (!m_zoneRead) {
            tzset();
            m_zoneRead = true;
        }
        const qint64 first = libraryOffsetAt(day * msecsPerDay);
        const qint64 last = libraryOffsetAt(day * msecsPerDay + msecsPerDay - 1);
        found = m_dayOffsets.emplace(day, first == last ? first : changing).first;
    }
    return found->second != changing ? found->second : libraryOffsetAt(msecs);
}
