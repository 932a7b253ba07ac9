#pragma once

#include "plugins/pluginitem.h"

#include <QJSValue>

// Sign in with Apple. The operating system's sign-in service exists only on
// iOS: here the sheet never shows and credential checks are never answered.
class AppleSignInItem : public PluginItem
{
    Q_OBJECT

public:
    enum CredentialState { CredentialRevoked, CredentialAuthorized, CredentialNotFound, CredentialTransferred };
    Q_ENUM(CredentialState)

    explicit AppleSignInItem(QQuickItem* parent = nullptr);
    ~AppleSignInItem() override;

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    Q_INVOKABLE void signInWithApple() {}
    // The callback gets the state and a message; not called on this platform.
    Q_INVOKABLE void getCredentialState(const QString&, const QJSValue&) {}

signals:
    void appleSignInCompleted(const QString& userId, const QString& userName, const QString& email,
                              const QString& identityToken, const QString& authorizationCode,
                              const QStringList& authorizedScopes);
    void appleSignInFailed(const QString& message);

protected:
    void itemInitialized() override { platform_init(); }

private:
    void platform_init() {}
    void platform_destroy() {}
};
