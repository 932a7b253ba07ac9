/*
 * Declares the identity item: its settings as notifying properties, its login state, and the
 * signals that report account events. Here isLoggedIn always answers false, so every login-state
 * signal this item emits carries false.
 */
#pragma once

#include "plugins/pluginitem.h"

#include <QVariant>
#include <QVariantMap>

class WindowFrameTracker;

// The Gigya identity service's sign-in and profile view laid over the item. Its
// SDK exists only on mobile platforms: here nobody signs in, and the item still
// follows its place on screen.
class GigyaItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY apiKeyChanged)
    Q_PROPERTY(QString dataCenter READ dataCenter WRITE setDataCenter NOTIFY dataCenterChanged)
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn NOTIFY isLoggedInChanged)
    Q_PROPERTY(QVariant userData READ userData WRITE setUserData NOTIFY userDataChanged)
    Q_PROPERTY(QString idToken READ idToken NOTIFY idTokenChanged)

public:
    explicit GigyaItem(QQuickItem* parent = nullptr);
    ~GigyaItem() override;

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    const QString& apiKey() const { return m_apiKey; }
    void setApiKey(const QString& apiKey);
    const QString& dataCenter() const { return m_dataCenter; }
    void setDataCenter(const QString& dataCenter);
    // Fixed at false, so itemInitialized never emits the change.
    bool isLoggedIn() const { return false; }
    const QVariant& userData() const { return m_userData; }
    const QString& idToken() const { return m_idToken; }

    // No view is shown here, and the screen set name and parameters are ignored.
    Q_INVOKABLE void showPlugin(const QString&, const QVariantMap&) {}
    Q_INVOKABLE void logout() {}

public slots:
    // Always reports the stored data, also when it did not change.
    void setUserData(const QVariant& userData);
    // This setter is public for the platform part, but the idToken property has no writer, so QML
    // cannot set it.
    void setIdToken(const QString& idToken);

signals:
    // Each emission also triggers a login-state report through reportLoggedIn.
    void loggedIn(const QVariantMap& user);
    void loggedOut();
    void isLoggedInChanged(bool isLoggedIn);
    void userDataChanged(const QVariant& userData);
    void profileUpdated();
    void afterSubmit(const QString& screenName);
    void apiKeyChanged(const QString& apiKey);
    void dataCenterChanged(const QString& dataCenter);
    void idTokenChanged(const QString& idToken);

protected:
    void itemInitialized() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Reads the state again rather than assuming one, so login and logout can share this slot.
    void reportLoggedIn() { emit isLoggedInChanged(isLoggedIn()); }
    void platform_init() {}
    void platform_destroy() {}
    void platform_updateViewPosition() {}
    void platform_visibleChanged() {}

    QString m_apiKey;
    QString m_dataCenter;
    QVariant m_userData;
    QString m_idToken;
    // Owned by this item: created in the constructor and deleted in the destructor before the
    // platform teardown.
    WindowFrameTracker* m_tracker;
};
