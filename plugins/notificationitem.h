#pragma once

#include <QObject>
#include <QString>

// One local notification: its text and when it is due, as a moment or as a delay
// from the moment of scheduling.
class NotificationItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString notificationId READ notificationId WRITE setNotificationId)
    Q_PROPERTY(QString message MEMBER m_message)
    Q_PROPERTY(int number MEMBER m_number)
    Q_PROPERTY(int timestamp MEMBER m_timestamp)
    Q_PROPERTY(int timeInterval MEMBER m_timeInterval)

public:
    explicit NotificationItem(QObject* parent = nullptr);

    // The identifier set from outside, or the one generated for this object.
    QString notificationId() const { return m_notificationId.isEmpty() ? m_generatedId : m_notificationId; }
    void setNotificationId(const QString& notificationId) { m_notificationId = notificationId; }
    const QString& message() const { return m_message; }
    int number() const { return m_number; }
    int timestamp() const { return m_timestamp; }
    int timeInterval() const { return m_timeInterval; }

    // Seconds since the epoch at which the notification is due (the timestamp,
    // else now plus the interval), or -1 when neither is set.
    qint64 calculatedTimestamp() const;

private:
    QString m_notificationId;
    QString m_generatedId;
    QString m_message;
    int m_number = 0;
    int m_timestamp = -1;
    int m_timeInterval = -1;
};
