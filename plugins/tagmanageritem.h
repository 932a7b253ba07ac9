#pragma once

#include "plugins/pluginitem.h"

#include <QVariantMap>

// Pushes key-value pairs to a tag manager container. Its SDK exists only on
// mobile platforms.
class TagManagerItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString containerId READ containerId WRITE setContainerId)

public:
    explicit TagManagerItem(QQuickItem* parent = nullptr)
        : PluginItem(parent)
    {
        initPlugin(QStringLiteral("Mipso.plugins.tagmanager"), QStringLiteral("1.0"));
    }
    ~TagManagerItem() override { platform_destroy(); }

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    const QString& containerId() const { return m_containerId; }
    // Every write reaches the platform, also of the same value.
    void setContainerId(const QString& containerId)
    {
        platform_setContainerId(containerId);
        m_containerId = containerId;
    }

public slots:
    void push(const QVariantMap&) {}

protected:
    void itemInitialized() override
    {
        platform_init();
        platform_setContainerId(m_containerId);
    }

private:
    void platform_init() {}
    void platform_destroy() {}
    void platform_setContainerId(const QString&) {}

    QString m_containerId;
};
