#include "app/singleinstance.h"

#include "runtime/system.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// How long a later start waits for the running instance to take its request; a
// running instance still loading its window answers only once that is done.
const int answerTimeout = 20000;

QString applicationDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QFileInfo(folder).canonicalFilePath();
}

// The application, the user and the data folder; the folder as a short hash, as a
// socket's path has little room.
QString socketPath(const QString& dataFolder)
{
    const QByteArray folderHash =
        QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1/%2-%3-%4")
        .arg(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
             System::getConfigValue(QStringLiteral("identifier")).toString(), QString::number(getuid()),
             QString::fromLatin1(folderHash));
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : SingleInstance(applicationDataFolder(), parent)
{
}

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_socketPath(socketPath(dataFolder))
    , m_lock(dataFolder + QStringLiteral("/instance.lock"))
{
    // Held as long as the instance runs, however long that is; a lock whose process
    // is gone is stale.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answerLaterStart);
}

bool SingleInstance::claim()
{
    if (m_lock.tryLock()) {
        listen();
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        qWarning().noquote() << QStringLiteral("%1 could not lock its data folder; another start is not kept out.")
                                    .arg(QCoreApplication::applicationName());
        return true;
    }
    askRunningInstanceToActivate();
    return false;
}

void SingleInstance::listen()
{
    // A socket left by a crashed instance is in the way; the lock says nobody uses it.
    QLocalServer::removeServer(m_socketPath);
    if (!m_server.listen(m_socketPath)) {
        qWarning().noquote() << QStringLiteral("%1 cannot be brought to the front by a later start: %2")
                                    .arg(QCoreApplication::applicationName(), m_server.errorString());
    }
}

// A later start only connects: the connection is the request, closing it the answer.
void SingleInstance::askRunningInstanceToActivate()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    const bool answered = socket.waitForConnected(answerTimeout)
        && (socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(answerTimeout));
    const QString name = QCoreApplication::applicationName();
    qInfo().noquote() << (answered ? QStringLiteral("%1 is already running; its window is brought to the front.")
                                   : QStringLiteral("%1 is already running.")).arg(name);
}

void SingleInstance::answerLaterStart()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromServer();
        emit activationRequested();
    }
}
