/*
 * Runs the game network emulator script through an EmulatorProcess and exposes the "Address",
 * "Control" and demo lines it prints as properties. Control actions go to the control address, and
 * plain requests to the game network address.
 */
#include "gamenetworkemulator.h"

namespace {

const char* const emulatorScript = DAXUM_SOURCE_DIR "/tools/gamenetwork-emulator/gamenetwork_emulator.py";

} // namespace

GameNetworkEmulator::GameNetworkEmulator(QObject* parent)
    : QObject(parent)
{
}

bool GameNetworkEmulator::start(bool https, bool demo)
{
    // With port 0 the emulator picks a free port, which the printed Address reports.
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0")};
    if (https)
        arguments << QStringLiteral("--https");
    if (demo)
        arguments << QStringLiteral("--demo");
    m_printed = m_process.start(QString::fromUtf8(emulatorScript), arguments);
    m_https = https;
    m_demo = demo;
    // Emitted even when the start failed, so bindings see the empty addresses too.
    emit startedChanged();
    return !address().isEmpty() && !controlAddress().isEmpty();
}

bool GameNetworkEmulator::startOrReset(bool https, bool demo)
{
    // Reset only an emulator that is running with the same options; a reply that is not a map, or
    // that holds "error", falls through to a full start.
    if (m_process.running() && https == m_https && demo == m_demo) {
        const QVariant reply = control(QStringLiteral("POST"), QStringLiteral("reset"),
                                       QVariantMap{{QStringLiteral("demo"), demo}});
        if (reply.typeId() == QMetaType::QVariantMap && !reply.toMap().contains(QStringLiteral("error")))
            return true;
    }
    return start(https, demo);
}

void GameNetworkEmulator::stop()
{
    m_process.stop();
}

QVariant GameNetworkEmulator::control(const QString& method, const QString& name, const QVariant& body)
{
    // For instance, control("POST", "reset") goes to the control address followed by
    // "/_emulator/reset".
    return EmulatorProcess::callForJson(controlAddress() + QStringLiteral("/_emulator/") + name, method, body);
}

QVariantMap GameNetworkEmulator::call(const QString& method, const QString& path, const QVariant& body)
{
    return EmulatorProcess::call(address() + path, method, body);
}
