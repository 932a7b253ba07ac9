#include "runtime/gamenetwork/gamenetworkdecryptionworker.h"

#include "runtime/gamenetwork/gamenetworkcipher.h"
#include "runtime/gamenetwork/gamenetworkreply.h"

#include <QJSEngine>
#include <QJSValue>

#include <memory>

GameNetworkDecryptionWorker::GameNetworkDecryptionWorker(QObject* parent)
    : QObject(parent)
{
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
    const bool disabled = m_encryptionDisabled;
    m_thread.start([this, response, password, disabled] {
        const QString reply = disabled ? response : GameNetworkCipher::decrypted(response, password);
        // A large reply is read here too; the GUI thread only builds its script value.
        std::shared_ptr<const GameNetworkReply> parsed;
        if (reply.size() >= GameNetworkReply::kThreadedSize)
            parsed = std::make_shared<const GameNetworkReply>(GameNetworkReply::parse(reply));
        // Posted to this object: dropped with it when it goes first (the pool's
        // destructor waits for this task, before the object's own events are removed).
        QMetaObject::invokeMethod(this, [this, reply, parsed] {
            QVariantMap answer{{QStringLiteral("request"), m_requests.takeFirst()},
                               {QStringLiteral("reply"), reply}};
            if (QJSEngine* engine = parsed ? qjsEngine(this) : nullptr) {
                answer.insert(QStringLiteral("response"), QVariant::fromValue(
                    parsed->isValid() ? parsed->toScriptValue(engine) : QJSValue(QJSValue::NullValue)));
            }
            emit message(answer);
        }, Qt::QueuedConnection);
    });
}
