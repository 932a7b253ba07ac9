/*
 * Runs the Jira emulator script as a child process through EmulatorProcess so QML tests can talk
 * to it. start() launches the script and keeps only the Address value it prints. control() and
 * call() build every URL by appending to that address, so they only reach the emulator after a
 * successful start(). The destructor stops the process.
 */
#include "jiraemulator.h"

#include <QUrl>

namespace {

const char* const emulatorScript = DAXUM_SOURCE_DIR "/tools/jira-emulator/jira_emulator.py";
// The emulator's own development registration (tools/jira-emulator/jiraemu/emulator.py).
const char* const emulatorClientId = "WexaLocalEmulatorClient000000001";
const char* const emulatorClientSecret = "wexa-local-emulator-secret_0000000000000000000000000000000000001";

} // namespace

JiraEmulator::JiraEmulator(QObject* parent)
    : QObject(parent)
{
}

JiraEmulator::~JiraEmulator()
{
    // Stopping here keeps the child process from outliving the object that QML created.
    stop();
}

QString JiraEmulator::host() const
{
    return QUrl(m_address).authority();
}

QString JiraEmulator::clientId() const
{
    return QString::fromLatin1(emulatorClientId);
}

QString JiraEmulator::clientSecret() const
{
    return QString::fromLatin1(emulatorClientSecret);
}

bool JiraEmulator::start(const QString& mode, bool https)
{
    // Port 0 lets the emulator choose a free port; the actual one only becomes known through the
    // printed address.
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--mode"), mode};
    if (https)
        arguments << QStringLiteral("--https");
    // A missing Address entry leaves the address empty, which start() reports as false;
    // startedChanged fires in either case so address and host bindings re-read.
    m_address = m_process.start(QString::fromUtf8(emulatorScript), arguments).value(QStringLiteral("Address"));
    emit startedChanged();
    return !m_address.isEmpty();
}

void JiraEmulator::stop()
{
    m_process.stop();
}

QVariant JiraEmulator::control(const QString& method, const QString& name, const QVariant& body)
{
    return EmulatorProcess::callForJson(m_address + QStringLiteral("/_emulator/") + name, method, body);
}

QVariantMap JiraEmulator::call(const QString& method, const QString& path, const QVariant& body, bool form,
                               const QVariantMap& headers)
{
    // The path is appended as given, so it needs its leading slash.
    return EmulatorProcess::call(m_address + path, method, body, form, headers);
}
