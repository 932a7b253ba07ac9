/*
 * Exposes a social sign-in session to QML: app settings and permission lists come in as
 * properties, while session state, the profile and Graph results go out through properties and
 * signals. The platform side reports back through setSessionState, setProfileFromMap, clearProfile
 * and emitGraphRequestFinished, which feed the change and result signals. In this build the
 * platform hooks and the session, user-detail and key-hash slots have empty bodies, and the
 * granted permissions and access token are always empty. Only the stored settings and the
 * reporting calls have any effect.
 */
#pragma once

#include "plugins/facebookprofile.h"
#include "plugins/pluginitem.h"

#include <QStringList>
#include <QVariantMap>

// A session with the Facebook social network: sign-in with permissions, the
// user's profile and Graph API requests. Its SDK exists only on mobile
// platforms: here the session never opens and the profile stays empty.
class FacebookItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString appId READ appId WRITE setAppId NOTIFY appIdChanged)
    Q_PROPERTY(bool autoLogAppEventsEnabled READ autoLogAppEventsEnabled WRITE setAutoLogAppEventsEnabled
                   NOTIFY autoLogAppEventsEnabledChanged)
    Q_PROPERTY(bool advertiserIdCollectionEnabled READ advertiserIdCollectionEnabled
                   WRITE setAdvertiserIdCollectionEnabled NOTIFY advertiserIdCollectionEnabledChanged)
    Q_PROPERTY(QStringList readPermissions READ readPermissions WRITE setReadPermissions)
    Q_PROPERTY(QStringList publishPermissions READ publishPermissions WRITE setPublishPermissions)
    Q_PROPERTY(QStringList grantedPermissions READ grantedPermissions)
    Q_PROPERTY(SessionState sessionState READ sessionState NOTIFY sessionStateChanged)
    Q_PROPERTY(FacebookProfile* profile READ profile NOTIFY profileChanged)
    Q_PROPERTY(QString accessToken READ accessToken)

public:
    // Enumerators count from zero, so NoSession is 0 and SessionPermissionDenied is 5; Q_ENUM lets
    // QML use the names.
    enum SessionState { NoSession, SessionOpened, SessionClosed, SessionFailed, SessionOpening, SessionPermissionDenied };
    Q_ENUM(SessionState)
    enum ResultState { ResultOk, ResultError, ResultInvalidSession, ResultPermissionDenied };
    Q_ENUM(ResultState)

    explicit FacebookItem(QQuickItem* parent = nullptr);
    ~FacebookItem() override;

    // Both report false because this build's platform hooks do nothing.
    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    const QString& appId() const { return m_appId; }
    void setAppId(const QString& appId);
    bool autoLogAppEventsEnabled() const { return m_autoLogAppEventsEnabled; }
    void setAutoLogAppEventsEnabled(bool enabled);
    bool advertiserIdCollectionEnabled() const { return m_advertiserIdCollectionEnabled; }
    void setAdvertiserIdCollectionEnabled(bool enabled);
    const QStringList& readPermissions() const { return m_readPermissions; }
    // No change signal is sent: the permission properties have no NOTIFY, so QML bindings that
    // read them are not re-evaluated after a write.
    void setReadPermissions(const QStringList& permissions) { m_readPermissions = permissions; }
    const QStringList& publishPermissions() const { return m_publishPermissions; }
    void setPublishPermissions(const QStringList& permissions) { m_publishPermissions = permissions; }
    QStringList grantedPermissions() const { return QStringList(); }
    SessionState sessionState() const { return m_sessionState; }
    FacebookProfile* profile() const { return m_profile; }
    QString accessToken() const { return QString(); }

    // For the platform part.
    // Stores at once; the change is reported from the event loop, never inside the
    // platform callback that made it.
    void setSessionState(SessionState state);
    void setProfileFromMap(const QVariantMap& details);
    void clearProfile();
    void emitGraphRequestFinished(const QString& method, const QString& graphPath, int resultState,
                                  const QString& result);

public slots:
    // The bool argument is unnamed and ignored; with the empty body, sessionState stays where
    // setSessionState last left it.
    void openSession(bool = true) {}
    void closeSession() {}
    void fetchUserDetails() {}
    // The finished signals echo graphPath, so a caller can match a result to its request when
    // several are outstanding.
    void getGraphRequest(const QString& graphPath, const QVariantMap& params = QVariantMap());
    void postGraphRequest(const QString& graphPath, const QVariantMap& params = QVariantMap());
    void printAndroidKeyHash() {}

signals:
    void appIdChanged();
    void autoLogAppEventsEnabledChanged();
    void advertiserIdCollectionEnabledChanged();
    void sessionStateChanged();
    void profileChanged();
    // Carries both the granted and the denied permissions of the sign-in.
    void sessionOpened(const QStringList& grantedPermissions, const QStringList& deniedPermissions);
    void openSessionFailed(const QString& reason);
    void getGraphRequestFinished(const QString& graphPath, int resultState, const QString& result);
    void postGraphRequestFinished(const QString& graphPath, int resultState, const QString& result);

protected:
    void itemInitialized() override;

private slots:
    void platform_setConfigFlags() {}

private:
    void replaceProfile(FacebookProfile* profile);
    void platform_init() {}
    void platform_destroy() {}
    // All three arguments are ignored.
    void sendGraphRequest(const QString&, const QString&, const QVariantMap&) {}

    QString m_appId;
    bool m_autoLogAppEventsEnabled = false;
    bool m_advertiserIdCollectionEnabled = false;
    QStringList m_readPermissions;
    QStringList m_publishPermissions;
    // Starts at NoSession, the first enumerator.
    SessionState m_sessionState = NoSession;
    FacebookProfile* m_profile;
};
