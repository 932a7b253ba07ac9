/*
 * Turns WorkerScript-style messages into decryption jobs on a one-thread pool, so jobs run in the
 * order they were sent. Each job's request stays in m_requests on this object's thread. The job
 * posts back the plain text, and for a large reply its parsed form, into m_decrypted.
 * answerDecrypted answers from the front, building large script values within a time budget and
 * pairing each answer with the oldest request.
 */
#include "runtime/gamenetwork/gamenetworkdecryptionworker.h"

#include "runtime/gamenetwork/gamenetworkcipher.h"
#include "runtime/gamenetwork/gamenetworkreply.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QJSValue>

#include <memory>

GameNetworkDecryptionWorker::GameNetworkDecryptionWorker(QObject* parent)
    : QObject(parent)
{
    // With one thread, jobs finish in the order they were queued, which the pairing of m_requests
    // with m_decrypted relies on.
    m_thread.setMaxThreadCount(1);
}

void GameNetworkDecryptionWorker::sendMessage(const QVariant& message)
{
    // Script objects arrive wrapped; the request object is copied as plain data.
    const QVariantMap fields = message.userType() == qMetaTypeId<QJSValue>()
        ? message.value<QJSValue>().toVariant().toMap() : message.toMap();
    const QString type = fields.value(QStringLiteral("__type")).toString();
    const QVariantMap payload = fields.value(QStringLiteral("payload")).toMap();
    if (type == QLatin1String("toggleEncryptionDisabled"))
        m_encryptionDisabled = payload.value(QStringLiteral("encryptionDisabled")).toBool();
    else if (type == QLatin1String("decrypt"))
        decrypt(payload);
}

void GameNetworkDecryptionWorker::decrypt(const QVariantMap& payload)
{
    m_requests.append(payload.value(QStringLiteral("request")));
    const QString response = payload.value(QStringLiteral("serverResponse")).toString();
    const QString password = payload.value(QStringLiteral("password")).toString();
    // The flag is read when the job is queued, not when it runs, so a later toggle leaves replies
    // already sent unchanged.
    const bool disabled = m_encryptionDisabled;
    m_thread.start([this, response, password, disabled] {
        const QString reply = disabled ? response : GameNetworkCipher::decrypted(response, password);
        // A large reply is read here too; the GUI thread only builds its script value.
        std::shared_ptr<GameNetworkReply> parsed;
        if (reply.size() >= GameNetworkReply::kThreadedSize)
            parsed = std::make_shared<GameNetworkReply>(GameNetworkReply::parse(reply));
        // Posted to this object: dropped with it when it goes first (the pool's
        // destructor waits for this task, before the object's own events are removed).
        QMetaObject::invokeMethod(this, [this, reply, parsed] {
            m_decrypted.push_back({reply, parsed});
            answerDecrypted();
        }, Qt::QueuedConnection);
    });
}

void GameNetworkDecryptionWorker::answerDecrypted()
{
    QElapsedTimer clock;
    clock.start();
    while (!m_decrypted.empty()) {
        const Decrypted& next = m_decrypted.front();
        QVariantMap answer{{QStringLiteral("reply"), next.reply}};
        // Only a reply parsed on the thread, and only with a script engine, gets a response field;
        // a small reply is answered with its text alone.
        if (QJSEngine* engine = next.parsed ? qjsEngine(this) : nullptr) {
            if (!next.parsed->isValid()) {
                answer.insert(QStringLiteral("response"), QVariant::fromValue(QJSValue(QJSValue::NullValue)));
            } else if (next.parsed->buildScriptValue(engine, clock, kStepNs)) {
                answer.insert(QStringLiteral("response"), QVariant::fromValue(next.parsed->scriptValue()));
            } else {
                // Frames and input go on between the steps.
                if (!m_stepPending) {
                    m_stepPending = true;
                    QMetaObject::invokeMethod(this, [this] {
                        m_stepPending = false;
                        answerDecrypted();
                    }, Qt::QueuedConnection);
                }
                // The front entry and its request stay queued, so later replies cannot overtake
                // it.
                return;
            }
        }
        answer.insert(QStringLiteral("request"), m_requests.takeFirst());
        m_decrypted.pop_front();
        emit message(answer);
    }
}
