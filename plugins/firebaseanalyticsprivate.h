#pragma once

#include "plugins/hitquery.h"

#include <QMap>
#include <QObject>
#include <QString>

class AnalyticsHitSender;
class FirebaseAnalyticsItem;

// The analytics client of FirebaseAnalyticsItem: keeps the client id in the
// settings, opens a session when the application becomes active and closes it
// when it becomes inactive or its last window closes, and sends every event as
// one hit whose parameters all travel in the URL query.
class FirebaseAnalyticsPrivate : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* ApiVersion = "2";
    static constexpr const char* PropClientId = "firebase_analytics_client_id";

    // A child of the item; opens the first session.
    explicit FirebaseAnalyticsPrivate(FirebaseAnalyticsItem& item);

    void startSession();
    void stopSession();
    void send(const QString& eventName, HitQuery query);

    void setUserProperty(const QString& name, const QString& value) { m_userProperties.insert(name, value); }
    // Forgets the user properties and the client: the next session belongs to a
    // new client.
    void reset();

private slots:
    void applicationStateChanged(Qt::ApplicationState state);

private:
    FirebaseAnalyticsItem& m_item;
    AnalyticsHitSender* m_sender;
    QMap<QString, QString> m_userProperties;
    bool m_sessionRunning = false;
    quint64 m_clientId = 0;
    quint32 m_sessionId = 0;
    quint32 m_sessionCount = 0;
    quint32 m_hitSequence = 0;
};
