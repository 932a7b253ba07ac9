#pragma once

#include <QJSValue>
#include <QObject>

// Asks the operating system for permission to track the user for ads (iOS). Here
// there is nobody to ask: the callback is never called.
class AdMobNativeHelper : public QObject
{
    Q_OBJECT

public:
    explicit AdMobNativeHelper(QObject* parent = nullptr)
        : QObject(parent)
    {
        platform_init();
    }

    Q_INVOKABLE void requestAppTrackingAuthorization(const QJSValue&) {}

private:
    void platform_init() {}
};
