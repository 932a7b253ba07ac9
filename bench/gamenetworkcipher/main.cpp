// Encryption and decryption of game network texts (1 KB, 100 KB, 1 MB) through the
// native cipher against OpenSSL's EVP called directly on the same bytes with the same
// key derivation, once on the bytes alone and once with OpenSSL's Base64 as the wire
// format has it. The cipher adds the UTF-8 conversions of the texts.
#include "benchsupport.h"
#include "runtime/gamenetwork/gamenetworkcipher.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <openssl/evp.h>

#include <functional>
#include <vector>

namespace {

const QString password = QStringLiteral("g4me-s3cret");

// The baseline: key and IV from password and salt, then AES-256-CBC over the bytes.
QByteArray evpRun(bool encrypting, const QByteArray& input)
{
    static const QByteArray key = password.toUtf8();
    const unsigned char salt[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    unsigned char derivedKey[EVP_MAX_KEY_LENGTH];
    unsigned char iv[EVP_MAX_IV_LENGTH];
    EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), salt, reinterpret_cast<const unsigned char*>(key.constData()),
                   key.size(), 1, derivedKey, iv);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, derivedKey, iv, encrypting ? 1 : 0);
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int tail = 0;
    EVP_CipherUpdate(context, out, &written, reinterpret_cast<const unsigned char*>(input.constData()), input.size());
    EVP_CipherFinal_ex(context, out + written, &tail);
    EVP_CIPHER_CTX_free(context);
    output.resize(written + tail);
    return output;
}

// The baseline with OpenSSL's Base64 as well: the same work as the wire format's.
QByteArray evpEncryptToBase64(const QByteArray& input)
{
    const QByteArray cipherText = evpRun(true, input);
    QByteArray base64(4 * ((cipherText.size() + 2) / 3) + 1, Qt::Uninitialized);
    base64.truncate(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                    reinterpret_cast<const unsigned char*>(cipherText.constData()), cipherText.size()));
    return base64;
}

QByteArray evpDecryptFromBase64(const QByteArray& base64)
{
    QByteArray cipherText(base64.size(), Qt::Uninitialized);
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipherText.data()),
                                        reinterpret_cast<const unsigned char*>(base64.constData()), base64.size());
    cipherText.truncate(decoded - (base64.endsWith("==") ? 2 : base64.endsWith('=') ? 1 : 0));
    return evpRun(false, cipherText);
}

// Median milliseconds of one call, over rounds of enough calls to take a while.
double medianMs(const std::function<void()>& call, int callsPerRound)
{
    std::vector<double> rounds;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < callsPerRound; ++i)
            call();
        rounds.push_back(timer.nsecsElapsed() / 1e6 / callsPerRound);
    }
    return bench::median(rounds);
}

void compare(const QString& what, double measured, double baseline)
{
    bench::printRatioRow(what + QStringLiteral(", ms"), measured, baseline, 3);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    for (const int size : {1024, 100 * 1024, 1024 * 1024}) {
        const QString text(size, QLatin1Char('s'));
        const QByteArray bytes = text.toUtf8();
        const QString encrypted = GameNetworkCipher::encrypted(text, password);
        const QByteArray cipherBytes = evpRun(true, bytes);
        const int calls = qMax(3, 2000 * 1024 / size);
        const QString label = QString::number(size / 1024) + " KB";
        const QByteArray cipherBase64 = evpEncryptToBase64(bytes);
        const double encryptMs = medianMs([&] { GameNetworkCipher::encrypted(text, password); }, calls);
        const double decryptMs = medianMs([&] { GameNetworkCipher::decrypted(encrypted, password); }, calls);
        compare("encrypt " + label, encryptMs, medianMs([&] { evpRun(true, bytes); }, calls));
        compare("decrypt " + label, decryptMs, medianMs([&] { evpRun(false, cipherBytes); }, calls));
        compare("encrypt " + label + " (baseline with Base64)", encryptMs,
                medianMs([&] { evpEncryptToBase64(bytes); }, calls));
        compare("decrypt " + label + " (baseline with Base64)", decryptMs,
                medianMs([&] { evpDecryptFromBase64(cipherBase64); }, calls));
    }
    return 0;
}
