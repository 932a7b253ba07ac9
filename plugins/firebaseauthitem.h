#pragma once

#include "plugins/firebaseconfigitem.h"

#include <QPointer>


// User sign-in through Firebase. There is no Firebase SDK on this platform: the
// item keeps its interface, nobody signs in and no result signal is emitted.
class FirebaseAuthItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(FirebaseConfigItem* config READ config WRITE setConfig)
    Q_PROPERTY(bool authenticated READ authenticated NOTIFY authenticatedChanged)
    Q_PROPERTY(bool authenticatedAnonymously READ authenticatedAnonymously NOTIFY authenticatedAnonymouslyChanged)
    Q_PROPERTY(QString email READ email NOTIFY emailChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(QString userToken READ userToken NOTIFY userTokenChanged)

public:
    explicit FirebaseAuthItem(QQuickItem* parent = nullptr);

    // The most recently made auth item; null once that one is gone.
    static FirebaseAuthItem* getInstance();

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    FirebaseConfigItem* config() const { return m_config; }
    void setConfig(FirebaseConfigItem* config) { m_config = config; }
    // Nobody signs in here.
    bool authenticated() const { return false; }
    bool authenticatedAnonymously() const { return false; }
    QString email() const { return QString(); }
    QString userId() const { return QString(); }
    QString userToken() const { return QString(); }

public slots:
    void registerUser(const QString&, const QString&) {}
    void loginUser(const QString&, const QString&) {}
    void loginUserAnonymously() {}
    void loginUserWithGoogle(const QString&) {}
    void loginUserWithToken(const QString&) {}
    void logoutUser() {}
    void sendPasswordResetMail(const QString&) {}
    void deleteUser() {}

signals:
    void authenticatedChanged(bool authenticated);
    void authenticatedAnonymouslyChanged(bool authenticatedAnonymously);
    void emailChanged(const QString& email);
    void userIdChanged(const QString& userId);
    void userTokenChanged(const QString& userToken);
    void firebaseReady();
    void userRegistered(bool success, const QString& message);
    void loggedIn(bool success, const QString& message);
    void passwordResetEmailSent(bool success, const QString& message);
    void userDeleted(bool success, const QString& message);

protected:
    // Not reached: the platform is not supported.
    void itemInitialized() override {}

private:
    QPointer<FirebaseConfigItem> m_config;
};
