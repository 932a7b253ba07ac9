/*
 * Answers PlatformUtils' queries. App facts come from the runtime configuration and the
 * application name; machine facts come from uname, the network interfaces, the primary screen and
 * the system locale. Only deviceUuid keeps state: its result is cached under a mutex once it is
 * non-empty.
 */
#include "runtime/native/platformutils.h"

#include "runtime/system.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <QScreen>

#include <sys/utsname.h>

PlatformUtils* PlatformUtils::instance()
{
    // Built once on the first call, even if several threads make that call at the same time, and
    // never deleted.
    static PlatformUtils* const utils = new PlatformUtils;
    return utils;
}

QString PlatformUtils::appId()
{
    return System::getConfigValue(QStringLiteral("identifier")).toString();
}

QString PlatformUtils::appTitle()
{
    return QCoreApplication::applicationName();
}

QString PlatformUtils::appVersionCode()
{
    return System::getConfigValue(QStringLiteral("versioncode")).toString();
}

QString PlatformUtils::appVersionName()
{
    return System::getConfigValue(QStringLiteral("versionname")).toString();
}

QString PlatformUtils::platform()
{
    return QStringLiteral("linux");
}

QString PlatformUtils::userAgent()
{
    struct utsname system;
    // If uname fails, the machine part falls back to x86_64.
    const QString machine = uname(&system) == 0 ? QString::fromLatin1(system.machine) : QStringLiteral("x86_64");
    return QStringLiteral("Mozilla/5.0 (X11; Linux %1)").arg(machine);
}

QString PlatformUtils::deviceUuid()
{
    // The lock covers both the cache check and the scan, so concurrent first calls do the scan
    // only once.
    QMutexLocker locker(&m_deviceUuidLock);
    // An empty result is never cached: with no suitable interface, every call scans again.
    if (!m_deviceUuid.isEmpty())
        return m_deviceUuid;
    // Interfaces come in the order the system lists them, and the first one that qualifies wins.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString address = interface.hardwareAddress();
        if (address.isEmpty())
            continue;
        // The explicit seed 0 keeps the hash free of Qt's per-process random seed, so the same
        // address gives the same number on every run.
        m_deviceUuid = QString::number(quint64(qHash(address, 0)));
        break;
    }
    return m_deviceUuid;
}

QString PlatformUtils::screenResolution()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString("");
    return QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
}

QString PlatformUtils::screenColors()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString("");
    return QStringLiteral("%1-bits").arg(screen->depth());
}

QString PlatformUtils::userLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    if (languages.isEmpty())
        return QString("");
    const QString first = languages.first();
    // Codes of one or two characters pass unchanged; any longer tag keeps only its first two
    // characters, so en-US gives en and fil gives fi.
    return first.size() < 3 ? first : first.left(2);
}
