/*
 * Runs the real-time room server emulator as a child process and publishes its address as the
 * configuration value multiplayerServerAddress while it runs. start() keeps every printed value;
 * address() and control() read from that map. stop() clears the map and the configuration value.
 */
#include "realtimeemulator.h"

#include "runtime/system.h"

namespace {

const char* const emulatorScript = DAXUM_SOURCE_DIR "/tools/realtime-emulator/realtime_emulator.py";
const QString addressKey = QStringLiteral("multiplayerServerAddress");

} // namespace

RealtimeEmulator::RealtimeEmulator(QObject* parent)
    : QObject(parent)
{
}

RealtimeEmulator::~RealtimeEmulator()
{
    stop();
}

bool RealtimeEmulator::start(bool tls)
{
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0")};
    if (tls)
        arguments << QStringLiteral("--tls");
    m_printed = m_process.start(QString::fromUtf8(emulatorScript), arguments);
    // Counts as started only if both Address and Control were printed, because control() depends
    // on the latter.
    const bool started = !address().isEmpty() && m_printed.contains(QStringLiteral("Control"));
    System::setConfigValue(addressKey, started ? QVariant(address()) : QVariant());
    emit startedChanged();
    return started;
}

void RealtimeEmulator::stop()
{
    m_process.stop();
    // An empty map means it never started or was already stopped, so the configuration value and
    // signal are left alone, also when the destructor calls this.
    if (m_printed.isEmpty())
        return;
    m_printed.clear();
    System::setConfigValue(addressKey, QVariant());
    emit startedChanged();
}

QVariant RealtimeEmulator::control(const QString& method, const QString& name, const QVariant& body)
{
    // The printed Control value serves as the prefix, with name appended directly.
    return EmulatorProcess::callForJson(m_printed.value(QStringLiteral("Control")) + name, method, body);
}
