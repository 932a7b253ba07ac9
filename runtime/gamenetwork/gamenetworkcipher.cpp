#include "gamenetworkcipher.h"

#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

const QByteArray saltedMagic = QByteArrayLiteral("Salted__");
constexpr int saltBytes = 8;
constexpr int blockBytes = 16;

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs the whole input through AES-256-CBC with the key and IV of password and salt;
// false when OpenSSL refuses, such as for bad padding after a wrong password.
bool runCipher(bool encrypting, const QByteArray& password, const QByteArray& salt, const QByteArray& input,
               QByteArray* output)
{
    unsigned char key[EVP_MAX_KEY_LENGTH];
    unsigned char iv[EVP_MAX_IV_LENGTH];
    const EVP_CIPHER* cipher = EVP_aes_256_cbc();
    if (EVP_BytesToKey(cipher, EVP_md5(), reinterpret_cast<const unsigned char*>(salt.constData()),
                       reinterpret_cast<const unsigned char*>(password.constData()), password.size(), 1, key, iv)
        != EVP_CIPHER_key_length(cipher))
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key, iv, encrypting ? 1 : 0) != 1)
        return false;
    output->resize(input.size() + blockBytes);
    auto* out = reinterpret_cast<unsigned char*>(output->data());
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         input.size()) != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &tail) != 1)
        return false;
    output->resize(written + tail);
    return true;
}

} // namespace

GameNetworkCipher::GameNetworkCipher(QObject* parent)
    : QObject(parent)
{
}

QString GameNetworkCipher::encrypted(const QString& plainText, const QString& password)
{
    QByteArray salt(saltBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), saltBytes) != 1)
        return QString();
    QByteArray cipherText;
    if (!runCipher(true, password.toUtf8(), salt, plainText.toUtf8(), &cipherText))
        return QString();
    return QString::fromLatin1((saltedMagic + salt + cipherText).toBase64());
}

QString GameNetworkCipher::decrypted(const QString& encryptedText, const QString& password)
{
    QString base64 = encryptedText;
    base64.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& raw = decoded.decoded;
    const int header = saltedMagic.size() + saltBytes;
    if (!decoded || raw.size() < header + blockBytes || (raw.size() - header) % blockBytes != 0
        || !raw.startsWith(saltedMagic))
        return QString();
    QByteArray plain;
    if (!runCipher(false, password.toUtf8(), raw.mid(saltedMagic.size(), saltBytes), raw.mid(header), &plain))
        return QString();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(plain);
    return utf8.hasError() ? QString() : text;
}

QString GameNetworkCipher::encrypt(const QString& plainText, const QString& password) const
{
    return encrypted(plainText, password);
}

QString GameNetworkCipher::decrypt(const QString& encryptedText, const QString& password) const
{
    return decrypted(encryptedText, password);
}
