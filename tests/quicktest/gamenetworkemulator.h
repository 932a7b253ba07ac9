#pragma once

#include "emulatorprocess.h"

#include <QObject>
#include <QVariant>

// The game network emulator of tools/gamenetwork-emulator for Qt Quick tests: started
// on 127.0.0.1 with a free port, driven through its control interface (on a listener
// of its own that stays open while the game network listener is "down"), stopped
// with the test.
class GameNetworkEmulator : public QObject
{
    Q_OBJECT
    // "http://127.0.0.1:port" (https with start(true)); a game's hostingUrl is this + "/api/".
    Q_PROPERTY(QString address READ address NOTIFY startedChanged)
    Q_PROPERTY(QString controlAddress READ controlAddress NOTIFY startedChanged)
    // The demo game of start(https, true).
    Q_PROPERTY(int demoGameId READ demoGameId NOTIFY startedChanged)
    Q_PROPERTY(QString demoSecret READ demoSecret NOTIFY startedChanged)

public:
    explicit GameNetworkEmulator(QObject* parent = nullptr);

    QString address() const { return m_printed.value(QStringLiteral("Address")); }
    QString controlAddress() const { return m_printed.value(QStringLiteral("Control")); }
    int demoGameId() const { return m_printed.value(QStringLiteral("Demo game id")).toInt(); }
    QString demoSecret() const { return m_printed.value(QStringLiteral("Demo game secret")); }

    // Returns whether it started and printed its addresses.
    Q_INVOKABLE bool start(bool https = false, bool demo = false);
    // The same, but an emulator already running with the same options is reset to the
    // state of such a start (same addresses, demo game and secret) instead of started
    // again, which takes seconds: for the cases of a test that share one emulator.
    Q_INVOKABLE bool startOrReset(bool https = false, bool demo = false);
    Q_INVOKABLE void stop();
    // A control action under /_emulator/ (see gnemu/control.py); the parsed JSON reply.
    Q_INVOKABLE QVariant control(const QString& method, const QString& name, const QVariant& body = QVariant());
    // A request to the game network listener, such as a flag image or a package link:
    // {status, location, text}. Redirects are not followed.
    Q_INVOKABLE QVariantMap call(const QString& method, const QString& path, const QVariant& body = QVariant());

signals:
    void startedChanged();

private:
    EmulatorProcess m_process;
    QMap<QString, QString> m_printed;
    bool m_https = false;
    bool m_demo = false;
};
