#pragma once

#include "plugins/pluginitem.h"

// The Crashlytics crash reporter. Its SDK exists only on mobile platforms.
class CrashlyticsItem : public PluginItem
{
    Q_OBJECT

public:
    explicit CrashlyticsItem(QQuickItem* parent = nullptr)
        : PluginItem(parent)
    {
        initPlugin(QStringLiteral("Mipso.plugins.crashlytics"), QStringLiteral("1.0"));
    }

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    // Crashes the application to test the reporter; there is no reporter here.
    Q_INVOKABLE void forceCrash() {}

protected:
    void itemInitialized() override { platform_init(); }

private:
    void platform_init() {}
};
