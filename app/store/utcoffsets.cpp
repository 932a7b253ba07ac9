#include "utcoffsets.h"

#include <QDateTime>

#include <limits>

namespace {

constexpr qint64 msecsPerDay = 86400000;
constexpr qint64 changing = std::numeric_limits<qint64>::min();

qint64 offsetAt(qint64 msecs)
{
    return qint64(QDateTime::fromMSecsSinceEpoch(msecs).offsetFromUtc()) * 1000;
}

qint64 dayOf(qint64 msecs)
{
    return msecs >= 0 ? msecs / msecsPerDay : (msecs + 1) / msecsPerDay - 1;
}

} // namespace

qint64 UtcOffsets::keptAt(qint64 msecs) const
{
    const auto found = m_dayOffsets.find(dayOf(msecs));
    return found != m_dayOffsets.end() && found->second != changing ? found->second : offsetAt(msecs);
}

qint64 UtcOffsets::at(qint64 msecs)
{
    const qint64 day = dayOf(msecs);
    auto found = m_dayOffsets.find(day);
    if (found == m_dayOffsets.end()) {
        const qint64 first = offsetAt(day * msecsPerDay);
        const qint64 last = offsetAt(day * msecsPerDay + msecsPerDay - 1);
        found = m_dayOffsets.emplace(day, first == last ? first : changing).first;
    }
    return found->second != changing ? found->second : offsetAt(msecs);
}
