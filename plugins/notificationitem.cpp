#include "plugins/notificationitem.h"

#include <QDateTime>
#include <QUuid>

NotificationItem::NotificationItem(QObject* parent)
    : QObject(parent)
    , m_generatedId(QUuid::createUuid().toString())
{
}

// In 64 bits: now plus an interval passes 2^31 seconds in 2038.
qint64 NotificationItem::calculatedTimestamp() const
{
    if (m_timestamp > 0)
        return m_timestamp;
    if (m_timeInterval < 1)
        return -1;
    return QDateTime::currentSecsSinceEpoch() + m_timeInterval;
}
