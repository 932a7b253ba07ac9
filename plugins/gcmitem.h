#pragma once

#include "plugins/pushmessagingitem.h"

// Push messages, topics and background fetches through Google Cloud Messaging.
class GcmItem : public PushMessagingItem
{
    Q_OBJECT
    // The same list as channels under the service's own name.
    Q_PROPERTY(QStringList topics READ channels WRITE setChannels NOTIFY channelsChanged)

public:
    explicit GcmItem(QQuickItem* parent = nullptr);
    ~GcmItem() override { platform_destroy(); }

signals:
    void registrationTokenReceived(const QString& token);

protected:
    void itemInitialized() override;

private:
    void platform_init() {}
    void platform_destroy() {}
};
