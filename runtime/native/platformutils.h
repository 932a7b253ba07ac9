#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// Facts about the application and the machine that usage-analytics hits carry.
// One process-wide object; its queries may be called from any thread.
class PlatformUtils : public QObject
{
    Q_OBJECT

public:
    static PlatformUtils* instance();

    // The configuration's "identifier", "versioncode" and "versionname".
    Q_INVOKABLE QString appId();
    Q_INVOKABLE QString appTitle();
    Q_INVOKABLE QString appVersionCode();
    Q_INVOKABLE QString appVersionName();
    // "linux".
    Q_INVOKABLE QString platform();
    // "Mozilla/5.0 (X11; Linux <machine>)", as desktop browsers on Linux send it.
    Q_INVOKABLE QString userAgent();
    // The decimal hash of the hardware address of the first network interface that
    // is not loopback and has one; empty when there is none.
    Q_INVOKABLE QString deviceUuid();
    // "<width>x<height>" of the primary screen in device-independent pixels.
    Q_INVOKABLE QString screenResolution();
    // "<depth>-bits" of the primary screen.
    Q_INVOKABLE QString screenColors();
    // The first user-interface language, cut to its language code (en-US gives en).
    Q_INVOKABLE QString userLanguage();

private:
    PlatformUtils() = default;

    QMutex m_deviceUuidLock;
    QString m_deviceUuid;
};
