#include "runtime/native/keychain.h"

#include "runtime/mipsofileutils.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTimer>

#include <mutex>

#include <qt6keychain/keychain.h>

namespace {

// Reads answer synchronously, so a read job runs in a local event loop (as a dialog
// would; a store may ask to be unlocked).
void runToEnd(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec();
}

// Whether a secret store runs, or can be started, on the session bus. QtKeychain
// reports a missing bus and a refused prompt alike, as "other error".
bool secretStoreOnSessionBus()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* busInterface = bus.isConnected() ? bus.interface() : nullptr;
    if (!busInterface)
        return false;
    const QStringList startable = busInterface->activatableServiceNames();
    for (const QString& name : {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
                                QStringLiteral("org.kde.kwalletd5")}) {
        if (busInterface->isServiceRegistered(name) || startable.contains(name))
            return true;
    }
    return false;
}

} // namespace

Keychain::Keychain(const QString& service, const QString& formerService)
    : m_service(service)
    , m_formerService(formerService)
{
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &Keychain::finishWritesBeforeQuit);
}

Keychain::~Keychain()
{
    if (QCoreApplication::instance())
        finishWritesBeforeQuit();
}

bool Keychain::usesFileStore() const
{
    return m_useFileStore;
}

QString Keychain::fileStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/keychain.json");
}

Keychain::Answer Keychain::answerOf(int error, const QString& message)
{
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound)
        return Answer::Done;
    const bool noStore = error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || (error == QKeychain::OtherError && !secretStoreOnSessionBus());
    if (!noStore) {
        qWarning().noquote() << QStringLiteral("NativeUtils: keychain access failed: %1").arg(message);
        return Answer::Refused;
    }
    m_useFileStore = true;
    static std::once_flag warned;
    std::call_once(warned, [&] {
        qWarning().noquote() << QStringLiteral("NativeUtils: no secret store available (%1); keychain values are "
                                               "kept in %2, readable only by this user.")
                                    .arg(message, fileStorePath());
    });
    return Answer::NoStore;
}

void Keychain::setValue(const QString& key, const QString& value)
{
    enqueue({ key, value, false });
}

void Keychain::remove(const QString& key)
{
    // The file goes first, so that no copy there moves back into the store.
    writeToFileStore({ key, QString(), true });
    enqueue({ key, QString(), true });
}

QString Keychain::value(const QString& key)
{
    finishWrites();
    if (!m_useFileStore) {
        QKeychain::ReadPasswordJob job(m_service);
        job.setKey(key);
        runToEnd(job);
        const Answer answer = answerOf(job.error(), job.errorString());
        if (answer == Answer::Done && moveFileEntriesIntoStore() && job.error() == QKeychain::EntryNotFound)
            return value(key);
        if (answer == Answer::Done)
            return job.error() == QKeychain::NoError ? job.textData() : takeFormerEntry(key);
        if (answer == Answer::Refused)
            return QString();
    }
    return readFileStore().value(key).toString();
}

// Entries that the file took while no store ran move into the store once it answers
// a read; a value the store holds already is the newer one. What moved leaves the
// file.
bool Keychain::moveFileEntriesIntoStore()
{
    if (m_fileEntriesChecked)
        return false;
    m_fileEntriesChecked = true;
    const QJsonObject values = readFileStore();
    if (values.isEmpty())
        return false;
    QJsonObject kept;
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        QKeychain::ReadPasswordJob read(m_service);
        read.setKey(entry.key());
        runToEnd(read);
        bool moved = read.error() == QKeychain::NoError;
        if (read.error() == QKeychain::EntryNotFound) {
            QKeychain::WritePasswordJob write(m_service);
            write.setKey(entry.key());
            write.setTextData(entry.value().toString());
            runToEnd(write);
            moved = write.error() == QKeychain::NoError;
        }
        if (!moved)
            kept.insert(entry.key(), entry.value());
    }
    writeFileStore(kept);
    return kept.size() < values.size();
}

// The former name's entry, moved to this name; the empty text when there is none.
QString Keychain::takeFormerEntry(const QString& key)
{
    if (m_formerService.isEmpty() || m_formerService == m_service)
        return QString();
    QKeychain::ReadPasswordJob read(m_formerService);
    read.setKey(key);
    runToEnd(read);
    if (read.error() != QKeychain::NoError)
        return QString();
    QKeychain::WritePasswordJob write(m_service);
    write.setKey(key);
    write.setTextData(read.textData());
    runToEnd(write);
    if (write.error() == QKeychain::NoError) {
        QKeychain::DeletePasswordJob removal(m_formerService);
        removal.setKey(key);
        runToEnd(removal);
    }
    return read.textData();
}

void Keychain::finishWrites()
{
    waitForWrites(-1);
}

// At quit the wait is bounded: a store that asks to be unlocked by a prompt nobody
// answers must not keep the ended application running.
void Keychain::finishWritesBeforeQuit()
{
    if (m_gaveUp || waitForWrites(quitTimeoutMs))
        return;
    m_gaveUp = true;
    qWarning().noquote() << QStringLiteral("NativeUtils: the secret store did not take %1 keychain values before "
                                           "the application ended.").arg(m_writes.size());
}

bool Keychain::waitForWrites(int timeoutMs)
{
    if (m_writes.empty())
        return true;
    QEventLoop loop;
    connect(this, &Keychain::writesFinished, &loop, &QEventLoop::quit);
    if (timeoutMs >= 0)
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return m_writes.empty();
}

void Keychain::enqueue(Write write)
{
    if (m_useFileStore && m_writes.empty()) {
        writeToFileStore(write);
        return;
    }
    m_writes.push_back(std::move(write));
    startNextWrite();
}

// One job at a time, so that a later write of a key never overtakes an earlier one.
void Keychain::startNextWrite()
{
    if (m_writing)
        return;
    while (m_useFileStore && !m_writes.empty()) {
        writeToFileStore(m_writes.front());
        m_writes.pop_front();
    }
    if (m_writes.empty()) {
        emit writesFinished();
        return;
    }
    const Write& write = m_writes.front();
    QKeychain::Job* job = nullptr;
    if (write.removal) {
        auto* removal = new QKeychain::DeletePasswordJob(m_service);
        removal->setKey(write.key);
        job = removal;
    } else {
        auto* writing = new QKeychain::WritePasswordJob(m_service);
        writing->setKey(write.key);
        writing->setTextData(write.value);
        job = writing;
    }
    job->setAutoDelete(true);
    m_writing = true;
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job* finished) {
        m_writing = false;
        const Write done = std::move(m_writes.front());
        m_writes.pop_front();
        if (answerOf(finished->error(), finished->errorString()) == Answer::NoStore)
            writeToFileStore(done);
        startNextWrite();
    });
    job->start();
}

void Keychain::writeToFileStore(const Write& write)
{
    QJsonObject values = readFileStore();
    if (write.removal) {
        if (!values.contains(write.key))
            return;
        values.remove(write.key);
    } else {
        values.insert(write.key, write.value);
    }
    writeFileStore(values);
}

QJsonObject Keychain::readFileStore() const
{
    QFile file(fileStorePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Readable only by the user; a link at the file's path is replaced, never written
// through. An empty store leaves no file behind.
bool Keychain::writeFileStore(const QJsonObject& values) const
{
    const QString path = fileStorePath();
    if (values.isEmpty()) {
        QFile::remove(path);
        return !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
    }
    if (MipsoFileUtils::writePrivateFile(path, QJsonDocument(values).toJson(QJsonDocument::Compact)))
        return true;
    qWarning().noquote() << QStringLiteral("NativeUtils: can't write keychain file %1").arg(path);
    return false;
}
