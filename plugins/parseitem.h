#pragma once

#include "plugins/pushmessagingitem.h"

// Push messages and installation data through the Parse service.
class ParseItem : public PushMessagingItem
{
    Q_OBJECT
    Q_PROPERTY(QString applicationId MEMBER m_applicationId)
    Q_PROPERTY(QString clientKey MEMBER m_clientKey)

public:
    explicit ParseItem(QQuickItem* parent = nullptr);
    ~ParseItem() override { platform_destroy(); }

    // The service's own notion; hides the plug-in start flag and is always true.
    virtual bool isInitialized() const { return true; }

public slots:
    void putInstallation(const QString&, const QString&) {}

protected:
    void itemInitialized() override;

private:
    void platform_init() {}
    void platform_destroy() {}

    QString m_applicationId;
    QString m_clientKey;
};
