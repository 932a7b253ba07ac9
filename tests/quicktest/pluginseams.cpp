#include "pluginseams.h"

PluginSeams* PluginSeams::instance()
{
    static PluginSeams seams;
    return &seams;
}

void PluginSeams::recordAuthorization(const QString& url, QObject* part)
{
    m_authorizationUrl = url;
    m_platformPart = part;
    emit authorizationRequested();
}

QUrl PluginSeams::intercept(const QUrl& url, QQmlAbstractUrlInterceptor::DataType type)
{
    if (m_platformSupported && type == QmlFile && url.path().endsWith(QLatin1String("/platform/OAuth2ClientGeneric.qml")))
        return QUrl::fromLocalFile(QStringLiteral(DAXUM_SOURCE_DIR "/tests/quicktest/OAuth2PlatformStandIn.qml"));
    return url;
}

void SeamAppleSignInItem::getCredentialState(const QString&, const QJSValue& callback)
{
    const int state = PluginSeams::instance()->credentialState();
    // A negative state never calls the callback, matching the desktop, which never answers.
    if (state >= 0 && callback.isCallable())
        QJSValue(callback).call({QJSValue(state), QJSValue(QStringLiteral("Answered by the test."))});
}
