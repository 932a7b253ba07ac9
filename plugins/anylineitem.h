#pragma once

#include "plugins/pluginitem.h"

#include <QUrl>
#include <QVariantMap>

class WindowFrameTracker;

// The Anyline scanner's camera view laid over the item. The scanning SDK exists
// only on mobile platforms; the item still follows its place on screen.
class AnylineItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl configFileUrl READ configFileUrl WRITE setConfigFileUrl NOTIFY configFileUrlChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    explicit AnylineItem(QQuickItem* parent = nullptr);
    ~AnylineItem() override;

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    const QUrl& configFileUrl() const { return m_configFileUrl; }
    void setConfigFileUrl(const QUrl& url);
    bool running() const { return m_running; }
    void setRunning(bool running);

    // For the platform part: the scanner configuration and the view's size.
    QString getConfigJson() const;
    QSizeF getSizeOfQuickItem() const { return size(); }

public slots:
    void startScanFullscreen() {}

signals:
    void configFileUrlChanged(const QUrl& configFileUrl);
    void runningChanged(bool running);
    void scanResult(bool success, const QVariantMap& data);

protected:
    void itemInitialized() override;

private slots:
    void platform_visibleChanged() {}

private:
    void platform_init() {}
    void platform_destroy() {}
    void platform_updateViewPosition() {}
    void platform_setRunning() {}

    QUrl m_configFileUrl;
    bool m_running = false;
    WindowFrameTracker* m_tracker;
};
