#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

class QQmlContext;
class QQmlV4Function;

// Common base of the service plug-in items. It names the plug-in, defers the
// item's start until the engine has created the main object tree, checks once
// whether the item can work on this platform (warning when it cannot), runs the
// subclass's own start when it can, and then emits pluginLoaded.
class PluginItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool platformSupported READ nativePlatformSupported)
    Q_PROPERTY(bool platformLoaded READ nativeFrameworksAvailable)
    Q_PROPERTY(bool debugOutputEnabled READ debugOutputEnabled CONSTANT)

public:
    explicit PluginItem(QQuickItem* parent = nullptr);
    ~PluginItem() override;

    Q_INVOKABLE virtual bool nativePlatformSupported() const = 0;
    Q_INVOKABLE virtual bool nativeFrameworksAvailable() const = 0;
    Q_INVOKABLE bool pluginIsReady() const;

    // Both are set by the subclass constructor, so a call from QML is always a
    // misuse: it is reported and ignored.
    Q_INVOKABLE void initPlugin(QQmlV4Function* arguments);

    bool debugOutputEnabled() const { return false; }
    bool isInitialized() const { return m_initialized; }
    bool isVelmo() const;

    const QString& identifier() const { return m_identifier; }
    const QString& version() const { return m_version; }
    const QString& shortName() const { return m_shortName; }

signals:
    void loadComponent();
    void pluginLoaded();

protected:
    virtual void itemInitialized() = 0;

    // Called exactly once, from the subclass constructor.
    void initPlugin(const QString& identifier, const QString& version);

    void componentComplete() override;

protected slots:
    void objectCreatedHandler(QObject* object, const QUrl& url);

private:
    void warnDisabled(const char* reason) const;

    QString m_identifier;
    QString m_version;
    QString m_shortName;
    QPointer<QQmlContext> m_rootContext;
    bool m_initialized = false;
};
