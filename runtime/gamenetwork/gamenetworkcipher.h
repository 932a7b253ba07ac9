#pragma once

#include <QObject>
#include <QString>

// The game network's encryption: AES-256-CBC with PKCS#7 padding in OpenSSL's salted
// format ("Salted__", an 8-byte random salt, the ciphertext; standard Base64 without
// line breaks), key and IV derived from the passphrase and salt by EVP_BytesToKey with
// MD5 and one iteration. Texts are UTF-8. The static functions hold no state, so the
// reply decryption may call them from its own thread.
class GameNetworkCipher : public QObject
{
    Q_OBJECT

public:
    explicit GameNetworkCipher(QObject* parent = nullptr);

    // A fresh random salt on every call; an empty text when the cipher fails.
    static QString encrypted(const QString& plainText, const QString& password);
    // Line breaks in the Base64 are ignored. An empty text when the input is not a salted
    // ciphertext of this password or not UTF-8 text (a damaged reply).
    static QString decrypted(const QString& encryptedText, const QString& password);

    Q_INVOKABLE QString encrypt(const QString& plainText, const QString& password) const;
    Q_INVOKABLE QString decrypt(const QString& encryptedText, const QString& password) const;
};
