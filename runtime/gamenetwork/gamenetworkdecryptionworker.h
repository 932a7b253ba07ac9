#pragma once

#include "runtime/gamenetwork/gamenetworkreply.h"

#include <QObject>
#include <QThreadPool>
#include <QVariant>

#include <deque>
#include <memory>

// Decrypts game network replies on a thread of its own, with the interface of a
// WorkerScript: sendMessage() takes {__type, payload} and the answer arrives through
// message(). Messages:
// - "toggleEncryptionDisabled", payload.encryptionDisabled: while true replies pass unchanged;
// - "decrypt", payload.serverResponse, payload.password, payload.request: answers
//   {request (the copy received), reply (the plain text; "" for a damaged reply)}, and for
//   a reply of GameNetworkReply::kThreadedSize characters or more, read on the thread,
//   response: the reply's value as JSON.parse gives it, or null when it is not JSON.
// Replies are decrypted one at a time and answered in the order they were sent; no
// other message is answered. The script value of a large reply is built in steps of a few
// milliseconds, so that frames go on meanwhile.
class GameNetworkDecryptionWorker : public QObject
{
    Q_OBJECT

public:
    explicit GameNetworkDecryptionWorker(QObject* parent = nullptr);

    Q_INVOKABLE void sendMessage(const QVariant& message);

signals:
    void message(const QVariant& messageObject);

private:
    struct Decrypted
    {
        QString reply;
        // Read on the thread when the reply is large.
        std::shared_ptr<GameNetworkReply> parsed;
    };

    // The longest step of building a reply's script value.
    static constexpr qint64 kStepNs = 8'000'000;

    void decrypt(const QVariantMap& payload);
    // Answers the decrypted replies in order, as far as their script values are built.
    void answerDecrypted();

    bool m_encryptionDisabled = false;
    // The requests of the replies being decrypted, oldest first; they stay on this
    // thread, only the texts go to the decryption thread.
    QList<QVariant> m_requests;
    // Decrypted replies not answered yet, oldest first.
    std::deque<Decrypted> m_decrypted;
    bool m_stepPending = false;
    QThreadPool m_thread;
};
