#pragma once

#include "emulatorprocess.h"

#include <QObject>
#include <QVariant>

// The Jira emulator of tools/jira-emulator for Qt Quick tests: started on 127.0.0.1
// with a free port, driven through its control interface, stopped with the test.
// With https its printed certificate is trusted by this test process only.
class JiraEmulator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString address READ address NOTIFY startedChanged)
    Q_PROPERTY(QString host READ host NOTIFY startedChanged)
    Q_PROPERTY(QString clientId READ clientId CONSTANT)
    Q_PROPERTY(QString clientSecret READ clientSecret CONSTANT)

public:
    explicit JiraEmulator(QObject* parent = nullptr);
    ~JiraEmulator() override;

    QString address() const { return m_address; }
    QString host() const;
    QString clientId() const;
    QString clientSecret() const;

    // mode: "server" or "cloud". Returns whether it started and printed its address.
    Q_INVOKABLE bool start(const QString& mode, bool https = false);
    Q_INVOKABLE void stop();
    // A control action under /_emulator/; the parsed JSON reply.
    Q_INVOKABLE QVariant control(const QString& method, const QString& name, const QVariant& body = QVariant());
    // Any request to the emulator: {status, location, text}. A form body is sent as
    // application/x-www-form-urlencoded, anything else as JSON, with the given extra
    // headers (such as the application's Authorization). Redirects are not followed.
    Q_INVOKABLE QVariantMap call(const QString& method, const QString& path, const QVariant& body = QVariant(),
                                 bool form = false, const QVariantMap& headers = {});

signals:
    void startedChanged();

private:
    EmulatorProcess m_process;
    QString m_address;
};
