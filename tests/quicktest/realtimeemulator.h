#pragma once

#include "emulatorprocess.h"

#include <QObject>
#include <QVariant>

// The real-time room server of tools/realtime-emulator for Qt Quick tests: started on
// 127.0.0.1 with a free port, driven through its control API, stopped with the test.
// While it runs, its address is the configuration value "multiplayerServerAddress".
// With TLS its printed certificate is trusted by this test process only.
class RealtimeEmulator : public QObject
{
    Q_OBJECT
    // "ws://127.0.0.1:port" (wss with start(true)); empty while stopped.
    Q_PROPERTY(QString address READ address NOTIFY startedChanged)

public:
    explicit RealtimeEmulator(QObject* parent = nullptr);
    ~RealtimeEmulator() override;

    QString address() const { return m_printed.value(QStringLiteral("Address")); }

    // Returns whether it started and printed its addresses.
    Q_INVOKABLE bool start(bool tls = false);
    Q_INVOKABLE void stop();
    // A control action under /_emulator/ (see rtemu/control.py), such as
    // control("POST", "faults", {type: "close", code: 4000}); the parsed JSON reply.
    Q_INVOKABLE QVariant control(const QString& method, const QString& name, const QVariant& body = QVariant());

signals:
    void startedChanged();

private:
    EmulatorProcess m_process;
    QMap<QString, QString> m_printed;
};
