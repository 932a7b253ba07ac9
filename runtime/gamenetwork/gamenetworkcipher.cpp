#include "runtime/gamenetwork/gamenetworkcipher.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

const QByteArray saltedMagic = QByteArrayLiteral("Salted__");
constexpr int saltBytes = 8;
constexpr int blockBytes = 16;
constexpr int headerBytes = 8 + saltBytes;

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs `size` bytes at `input` through AES-256-CBC with the key and IV of password and
// salt into `output`, which may be `input` itself and has room for one more block; the
// output's length, or -1 when OpenSSL refuses, such as for bad padding after a wrong
// password.
int runCipher(bool encrypting, const QByteArray& password, const unsigned char* salt, const unsigned char* input,
              int size, unsigned char* output)
{
    unsigned char key[EVP_MAX_KEY_LENGTH];
    unsigned char iv[EVP_MAX_IV_LENGTH];
    const EVP_CIPHER* cipher = EVP_aes_256_cbc();
    if (EVP_BytesToKey(cipher, EVP_md5(), salt, reinterpret_cast<const unsigned char*>(password.constData()),
                       password.size(), 1, key, iv)
        != EVP_CIPHER_key_length(cipher))
        return -1;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    int written = 0;
    int tail = 0;
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key, iv, encrypting ? 1 : 0) != 1
        || EVP_CipherUpdate(context.get(), output, &written, input, size) != 1
        || EVP_CipherFinal_ex(context.get(), output + written, &tail) != 1)
        return -1;
    return written + tail;
}

// The bytes of standard Base64 text; empty when the text is no such Base64.
QByteArray decodedBase64(const QString& text)
{
    QByteArray base64 = text.toLatin1();
    base64.removeIf([](char c) { return c == '\n' || c == '\r'; });
    if (base64.size() % 4 != 0)
        return QByteArray();
    const int padding = base64.endsWith("==") ? 2 : base64.endsWith('=') ? 1 : 0;
    // OpenSSL reads a '=' anywhere as zero bits; only the padding may have it.
    const qsizetype firstPadding = base64.indexOf('=');
    if (firstPadding >= 0 && firstPadding < base64.size() - padding)
        return QByteArray();
    // Decoded in place: the bytes never outgrow the text they come from.
    auto* data = reinterpret_cast<unsigned char*>(base64.data());
    const int decoded = EVP_DecodeBlock(data, data, base64.size());
    if (decoded < 0)
        return QByteArray();
    base64.truncate(decoded - padding);
    return base64;
}

// Room for the text in UTF-8: one byte per code unit, two from U+0080, three from
// U+0800 (surrogate pairs need four of their six). The cipher's buffer is allocated once
// at about its size: room for the worst case, three times the text, costs more than
// this count.
qsizetype utf8Room(QStringView text)
{
    qsizetype room = text.size();
    for (const QChar c : text)
        room += (c.unicode() >= 0x80) + (c.unicode() >= 0x800);
    return room;
}

// Standard Base64 with padding, written straight into the text.
QString base64Text(const unsigned char* data, int size)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QString text(4 * ((size + 2) / 3), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    int i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint group = uint(data[i]) << 16 | uint(data[i + 1]) << 8 | data[i + 2];
        *out++ = alphabet[group >> 18];
        *out++ = alphabet[(group >> 12) & 63];
        *out++ = alphabet[(group >> 6) & 63];
        *out++ = alphabet[group & 63];
    }
    if (i < size) {
        const bool two = i + 1 < size;
        const uint group = uint(data[i]) << 16 | (two ? uint(data[i + 1]) << 8 : 0);
        *out++ = alphabet[group >> 18];
        *out++ = alphabet[(group >> 12) & 63];
        *out++ = two ? alphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    return text;
}

} // namespace

GameNetworkCipher::GameNetworkCipher(QObject* parent)
    : QObject(parent)
{
}

QString GameNetworkCipher::encrypted(const QString& plainText, const QString& password)
{
    // Header, UTF-8 text and its padding in one buffer, enciphered in place: no copy of
    // a large text is made on the way.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray raw(headerBytes + utf8Room(plainText) + blockBytes, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(raw.data());
    memcpy(out, saltedMagic.constData(), saltedMagic.size());
    unsigned char* salt = out + saltedMagic.size();
    unsigned char* text = out + headerBytes;
    const auto textBytes = int(utf8.appendToBuffer(reinterpret_cast<char*>(text), plainText)
                               - reinterpret_cast<char*>(text));
    if (RAND_bytes(salt, saltBytes) != 1)
        return QString();
    const int cipherBytes = runCipher(true, password.toUtf8(), salt, text, textBytes, text);
    if (cipherBytes < 0)
        return QString();
    return base64Text(out, headerBytes + cipherBytes);
}

QString GameNetworkCipher::decrypted(const QString& encryptedText, const QString& password)
{
    QByteArray raw = decodedBase64(encryptedText);
    if (raw.size() < headerBytes + blockBytes || (raw.size() - headerBytes) % blockBytes != 0
        || !raw.startsWith(saltedMagic))
        return QString();
    // Deciphered in place: the plain text is never longer than the ciphertext.
    auto* data = reinterpret_cast<unsigned char*>(raw.data());
    const int plainBytes = runCipher(false, password.toUtf8(), data + saltedMagic.size(), data + headerBytes,
                                     raw.size() - headerBytes, data + headerBytes);
    if (plainBytes < 0)
        return QString();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(raw.constData() + headerBytes, plainBytes));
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
