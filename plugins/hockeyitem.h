#pragma once

#include "plugins/pluginitem.h"

// Crash reports and in-app updates through HockeyApp. Its SDK exists only on
// mobile platforms.
class HockeyItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString appId MEMBER m_appId)
    Q_PROPERTY(bool disableCrashManager MEMBER m_disableCrashManager)
    Q_PROPERTY(bool disableUpdateManager MEMBER m_disableUpdateManager)

public:
    explicit HockeyItem(QQuickItem* parent = nullptr)
        : PluginItem(parent)
    {
        initPlugin(QStringLiteral("Mipso.plugins.hockeyapp"), QStringLiteral("1.0"));
    }
    ~HockeyItem() override { platform_destroy(); }

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    Q_INVOKABLE void showUpdateView() {}
    // Crashes the application to test the reporter; there is no reporter here.
    Q_INVOKABLE void forceCrash() {}

protected:
    void itemInitialized() override { platform_init(); }

private:
    void platform_init() {}
    void platform_destroy() {}

    QString m_appId;
    bool m_disableCrashManager = false;
    bool m_disableUpdateManager = false;
};
