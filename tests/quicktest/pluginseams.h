#pragma once

#include "plugins/applesigninitem.h"
#include "plugins/oauth2item.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlAbstractUrlInterceptor>

// What plug-in tests change of the desktop's answers (singleton PluginSeams of
// DaxumTest 1.0). All of it is off until a test turns it on:
// - `platformSupported`: OAuth 2.0 helpers report their platform supported, and
//   the client's platform part is the stand-in OAuth2PlatformStandIn.qml, which
//   records the authorization address and the part itself here, so that the test
//   answers through the part's `authCallback`;
// - `credentialState`: the Apple sign-in item answers credential checks with this
//   state (-1: it never answers, as on the desktop).
class PluginSeams : public QObject, public QQmlAbstractUrlInterceptor
{
    Q_OBJECT
    Q_PROPERTY(bool platformSupported MEMBER m_platformSupported NOTIFY platformSupportedChanged)
    Q_PROPERTY(QString authorizationUrl READ authorizationUrl NOTIFY authorizationRequested)
    Q_PROPERTY(QObject* platformPart READ platformPart NOTIFY authorizationRequested)
    Q_PROPERTY(int credentialState MEMBER m_credentialState NOTIFY credentialStateChanged)

public:
    static PluginSeams* instance();

    bool platformSupported() const { return m_platformSupported; }
    int credentialState() const { return m_credentialState; }
    QString authorizationUrl() const { return m_authorizationUrl; }
    QObject* platformPart() const { return m_platformPart; }

    Q_INVOKABLE void recordAuthorization(const QString& url, QObject* part);

    QUrl intercept(const QUrl& url, QQmlAbstractUrlInterceptor::DataType type) override;

signals:
    void platformSupportedChanged();
    void authorizationRequested();
    void credentialStateChanged();

private:
    bool m_platformSupported = false;
    int m_credentialState = -1;
    QString m_authorizationUrl;
    QPointer<QObject> m_platformPart;
};

// The OAuth 2.0 helper item whose platform answer the seams decide.
class SeamOAuth2Item : public OAuth2Item
{
    Q_OBJECT

public:
    using OAuth2Item::OAuth2Item;
    bool nativePlatformSupported() const override { return PluginSeams::instance()->platformSupported(); }
};

// The Apple sign-in item whose credential answer the seams decide.
class SeamAppleSignInItem : public AppleSignInItem
{
    Q_OBJECT

public:
    using AppleSignInItem::AppleSignInItem;
    Q_INVOKABLE void getCredentialState(const QString& userId, const QJSValue& callback);
};
