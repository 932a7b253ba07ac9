/*
 * Runs the analytics sessions and builds every hit. The constructor loads the stored client id and
 * opens a session, and application state changes and the last window closing stop or restart it.
 * send adds the shared parameters (client, session, device, user properties, hit sequence) to each
 * event and posts the URL with an empty body through AnalyticsHitSender. The client id, session
 * id, session count, hit sequence and user properties live here and are read by every hit.
 */
#include "plugins/firebaseanalyticsprivate.h"

#include "plugins/analyticshitsender.h"
#include "plugins/firebaseanalyticsitem.h"
#include "runtime/native/platformutils.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QSysInfo>

FirebaseAnalyticsPrivate::FirebaseAnalyticsPrivate(FirebaseAnalyticsItem& item)
    : QObject(&item)
    , m_item(item)
    , m_sender(new AnalyticsHitSender(this))
{
    // Inactive stops the session and active starts it; the last window closing stops it too.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &FirebaseAnalyticsPrivate::applicationStateChanged);
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, &FirebaseAnalyticsPrivate::stopSession);
    // Kept as text: a number setting would read ids of 2^63 and above back as 0.
    m_clientId = QSettings().value(QLatin1String(PropClientId)).toString().toULongLong();
    startSession();
}

void FirebaseAnalyticsPrivate::applicationStateChanged(Qt::ApplicationState state)
{
    // Hidden and suspended states leave the session as it is.
    if (state == Qt::ApplicationInactive)
        stopSession();
    else if (state == Qt::ApplicationActive)
        startSession();
}

void FirebaseAnalyticsPrivate::startSession()
{
    // Repeated active notifications do not send a second start_session.
    if (m_sessionRunning)
        return;
    QRandomGenerator* random = QRandomGenerator::system();
    // Each session gets a new random 32-bit id, and m_sessionCount is set to 1 every time, so
    // every hit carries sct=1.
    m_sessionId = random->generate();
    m_sessionCount = 1;
    if (m_clientId == 0) {
        // Repeats on 0 because 0 means no client, and a generated 0 would make a new id next time.
        do
            m_clientId = random->generate64();
        while (m_clientId == 0);
        // Saved as decimal text before first_open is sent, so first_open precedes start_session
        // for a new client.
        QSettings().setValue(QLatin1String(PropClientId), QString::number(m_clientId));
        HitQuery firstOpen;
        firstOpen.add(QStringLiteral("up.first_open_time"), QString::number(QDateTime::currentMSecsSinceEpoch()));
        send(QStringLiteral("first_open"), firstOpen);
    }
    send(QStringLiteral("start_session"), HitQuery());
    // Set after the hits are sent; send does not read it.
    m_sessionRunning = true;
}

void FirebaseAnalyticsPrivate::stopSession()
{
    if (!m_sessionRunning)
        return;
    // Sent while the old session's id is still current.
    send(QStringLiteral("stop_session"), HitQuery());
    m_sessionRunning = false;
}

void FirebaseAnalyticsPrivate::reset()
{
    // Stopping first lets the stop_session hit still carry the old client id and user properties.
    stopSession();
    m_userProperties.clear();
    // The hit sequence restarts at 0 for the new client.
    m_hitSequence = 0;
    m_clientId = 0;
}

// The query arrives by value, so the added parameters never reach the caller's copy.
void FirebaseAnalyticsPrivate::send(const QString& eventName, HitQuery query)
{
    PlatformUtils* platform = PlatformUtils::instance();
    query.add(QStringLiteral("tid"), m_item.measurementId());
    query.add(QStringLiteral("v"), QLatin1String(ApiVersion));
    query.add(QStringLiteral("aip"), QStringLiteral("0"));
    query.add(QStringLiteral("ds"), QStringLiteral("app"));
    query.add(QStringLiteral("qt"), QStringLiteral("0"));
    query.add(QStringLiteral("cid"), QString::number(m_clientId));
    query.add(QStringLiteral("sr"), platform->screenResolution());
    query.add(QStringLiteral("sd"), platform->screenColors());
    query.add(QStringLiteral("ul"), platform->userLanguage());
    query.add(QStringLiteral("dl"), platform->appTitle());
    // uid is sent only when the item has a user id.
    if (!m_item.userId().isEmpty())
        query.add(QStringLiteral("uid"), m_item.userId());
    for (auto property = m_userProperties.cbegin(); property != m_userProperties.cend(); ++property)
        query.add(QStringLiteral("up.") + property.key(), property.value());
    query.add(QStringLiteral("en"), eventName);
    query.add(QStringLiteral("uab"), QStringLiteral("64"));
    query.add(QStringLiteral("uafvl"), platform->userAgent());
    query.add(QStringLiteral("uap"), QSysInfo::productType());
    query.add(QStringLiteral("uapv"), QSysInfo::productVersion());
    query.add(QStringLiteral("uaa"), QSysInfo::buildCpuArchitecture());
    const QString os = platform->platform();
    // uamb is 1 only when the platform reports android or ios.
    query.add(QStringLiteral("uamb"), os == QLatin1String("android") || os == QLatin1String("ios") ? QStringLiteral("1") : QStringLiteral("0"));
    query.add(QStringLiteral("uam"), QString());
    query.add(QStringLiteral("uaw"), QStringLiteral("0"));
    query.add(QStringLiteral("sid"), QString::number(m_sessionId));
    query.add(QStringLiteral("sct"), QString::number(m_sessionCount));
    query.add(QStringLiteral("seg"), QStringLiteral("1"));
    // _p is a new random number on every hit.
    query.add(QStringLiteral("_p"), QString::number(QRandomGenerator::system()->generate()));
    // Post-increment: the first hit sends _s=0, the next 1, and the quint32 counter wraps to 0
    // after 4294967295.
    query.add(QStringLiteral("_s"), QString::number(m_hitSequence++));

    QUrl url = m_item.serverUrl();
    // setQuery replaces any query already in the server URL.
    url.setQuery(query.encoded());
    // The body is empty; every parameter travels in the URL.
    m_sender->post(url, QByteArray());
}
