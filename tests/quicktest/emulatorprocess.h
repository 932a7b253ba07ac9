#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

// One emulator of tools/<name>-emulator run as a process for Qt Quick tests: started
// with python3, read until it prints "Ready: yes" (its other "Name: value" lines are
// kept), stopped with the test. A printed certificate is trusted by this test process only.
class EmulatorProcess
{
public:
    ~EmulatorProcess();

    // The printed lines by name; empty when it did not start or never became ready.
    QMap<QString, QString> start(const QString& script, const QStringList& arguments);
    void stop();
    bool running() const { return m_process.state() == QProcess::Running; }

    // Any request: {status, location, text}. A form body is sent as
    // application/x-www-form-urlencoded, anything else as JSON, with the given extra
    // headers. Redirects are not followed.
    static QVariantMap call(const QString& url, const QString& method, const QVariant& body = QVariant(),
                            bool form = false, const QVariantMap& headers = {});
    // A JSON request whose reply text is JSON, such as a control action: the parsed reply.
    static QVariant callForJson(const QString& url, const QString& method, const QVariant& body = QVariant());

private:
    QProcess m_process;
};
