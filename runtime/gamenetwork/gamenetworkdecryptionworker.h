#pragma once

#include <QObject>
#include <QThreadPool>
#include <QVariant>

// Decrypts game network replies on a thread of its own, with the interface of a
// WorkerScript: sendMessage() takes {__type, payload} and the answer arrives through
// message(). Messages:
// - "toggleEncryptionDisabled", payload.encryptionDisabled: while true replies pass unchanged;
// - "decrypt", payload.serverResponse, payload.password, payload.request: answers
//   {request (the copy received), reply (the plain text; "" for a damaged reply)}, and for
//   a reply of GameNetworkReply::kThreadedSize characters or more, read on the thread,
//   response: the reply's value as JSON.parse gives it, or null when it is not JSON.
// Replies are decrypted one at a time and answered in the order they were sent; no
// other message is answered.
class GameNetworkDecryptionWorker : public QObject
{
    Q_OBJECT

public:
    explicit GameNetworkDecryptionWorker(QObject* parent = nullptr);

    Q_INVOKABLE void sendMessage(const QVariant& message);

signals:
    void message(const QVariant& messageObject);

private:
    void decrypt(const QVariantMap& payload);

    bool m_encryptionDisabled = false;
    // The requests of the replies being decrypted, oldest first; they stay on this
    // thread, only the texts go to the decryption thread.
    QList<QVariant> m_requests;
    QThreadPool m_thread;
};
