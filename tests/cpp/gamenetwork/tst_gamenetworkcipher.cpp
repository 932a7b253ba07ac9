/*
 * Runs GameNetworkCipher's static encrypted and decrypted functions against the openssl enc
 * command started as a child process. The openssl helper pipes data through the command with fixed
 * cipher options, and one set of data rows feeds both round-trip directions. A further set of
 * malformed or mismatched inputs must decrypt to an empty string. The class is skipped when no
 * openssl executable is found.
 */
#include "runtime/gamenetwork/gamenetworkcipher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The game network's cipher against the openssl command, which reads and writes the
// same salted format: what one encrypts the other must decrypt, in both directions.
class tst_GameNetworkCipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensslDecryptsWhatWeEncrypt_data();
    void opensslDecryptsWhatWeEncrypt();
    void weDecryptWhatOpensslEncrypts_data();
    void weDecryptWhatOpensslEncrypts();
    void damagedTextsDecryptToNothing_data();
    void damagedTextsDecryptToNothing();

private:
    static QByteArray openssl(const QStringList& arguments, const QByteArray& input);
};

namespace {

const QString secret = QStringLiteral("g4me-s3cret");

// Adds the same rows to both round-trip tests, so every sample goes through each direction.
void addTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("request JSON") << QStringLiteral(R"({"action":"login","timestamp":1})");
    QTest::newRow("Arabic user name") << QStringLiteral(u"{\"name\":\"لاعب عربي\"}");
    // Three and four bytes per character in UTF-8.
    QTest::newRow("CJK and emoji") << QStringLiteral(u"{\"name\":\"漢字 😀🎮\"}").repeated(50);
    // Exactly 16 bytes, one AES block, so the padding adds a whole extra block.
    QTest::newRow("one whole block") << QStringLiteral("0123456789abcdef");
    // Salt header and one block: the Base64 ends in a single "=".
    QTest::newRow("shorter than a block") << QStringLiteral("{}");
    // 21000 characters, which openssl without -A wraps across many Base64 lines.
    QTest::newRow("long reply") << QString(QStringLiteral("scores ")).repeated(3000);
}

} // namespace

// Passes the caller's arguments before the fixed cipher options and returns openssl's standard
// output, an empty array if the command cannot start, or the text "openssl failed" on a nonzero
// exit.
QByteArray tst_GameNetworkCipher::openssl(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    // -md md5 sets the digest that derives key and IV from the password and salt, and -a selects
    // Base64; the cipher under test must match both.
    process.start(QStringLiteral("openssl"), QStringList{QStringLiteral("enc")} + arguments
                  + QStringList{QStringLiteral("-aes-256-cbc"), QStringLiteral("-md"), QStringLiteral("md5"),
                                QStringLiteral("-a"), QStringLiteral("-pass"), QStringLiteral("pass:") + secret});
    if (!process.waitForStarted())
        return QByteArray();
    process.write(input);
    // Closing stdin gives openssl end of input; without it openssl would keep waiting and
    // waitForFinished would time out.
    process.closeWriteChannel();
    process.waitForFinished();
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray("openssl failed");
}

void tst_GameNetworkCipher::initTestCase()
{
    // QSKIP in initTestCase skips every test function of the class.
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QSKIP("the openssl command is not installed");
}

void tst_GameNetworkCipher::opensslDecryptsWhatWeEncrypt_data()
{
    addTexts();
}

void tst_GameNetworkCipher::opensslDecryptsWhatWeEncrypt()
{
    QFETCH(QString, text);
    const QString first = GameNetworkCipher::encrypted(text, secret);
    const QString second = GameNetworkCipher::encrypted(text, secret);

    // "Salted__" in Base64, one line, a new salt each time.
    QVERIFY(first.startsWith(QStringLiteral("U2FsdGVkX1")));
    QVERIFY(!first.contains(QLatin1Char('\n')));
    QVERIFY(first != second);
    for (const QString& encrypted : {first, second}) {
        // -d decrypts, and -A reads the Base64 as one unbroken line, matching the single-line
        // output checked above.
        const QByteArray plain = openssl({QStringLiteral("-d"), QStringLiteral("-A")}, encrypted.toLatin1());
        QCOMPARE(QString::fromUtf8(plain), text);
    }
}

void tst_GameNetworkCipher::weDecryptWhatOpensslEncrypts_data()
{
    addTexts();
}

void tst_GameNetworkCipher::weDecryptWhatOpensslEncrypts()
{
    QFETCH(QString, text);
    // Without -A openssl breaks its Base64 into lines of 64, as some replies arrive.
    const QByteArray encrypted = openssl({}, text.toUtf8());
    QVERIFY(encrypted.startsWith("U2FsdGVkX1"));
    QCOMPARE(GameNetworkCipher::decrypted(QString::fromLatin1(encrypted), secret), text);
    QString crlf = QString::fromLatin1(encrypted);
    // The same lines with CRLF endings must decrypt to the same text.
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QCOMPARE(GameNetworkCipher::decrypted(crlf, secret), text);
}

void tst_GameNetworkCipher::damagedTextsDecryptToNothing_data()
{
    QTest::addColumn<QString>("encrypted");
    QTest::addColumn<QString>("password");
    const QString good = GameNetworkCipher::encrypted(QStringLiteral("{\"status\":\"success\"}"), secret);
    QTest::newRow("another secret") << good << QStringLiteral("other");
    QTest::newRow("not Base64") << QStringLiteral("this is not JSON") << secret;
    QTest::newRow("header only") << QStringLiteral("U2FsdGVkX1") + QString(30, QLatin1Char('A')) + "==" << secret;
    // Dropping the last 8 characters cuts into the final block.
    QTest::newRow("cut short") << good.left(good.size() - 8) << secret;
    // A '=' at index 24 puts padding in the middle of the Base64 body.
    QTest::newRow("padding inside") << QString(good).replace(24, 1, QLatin1Char('=')) << secret;
    QTest::newRow("not Latin-1") << QString(good).replace(24, 1, QChar(0x0641)) << secret;
    // 48 bytes of 'x' in valid Base64, lacking the Salted__ header.
    QTest::newRow("no salt marker") << QString::fromLatin1(QByteArray(48, 'x').toBase64()) << secret;
    QTest::newRow("empty") << QString() << secret;
    // A valid ciphertext of bytes that are not UTF-8.
    const QByteArray latin1 = openssl({QStringLiteral("-A")}, QByteArray("caf\xe9"));
    // These bytes decrypt correctly at the cipher level, so only the UTF-8 check can reject them.
    QTest::newRow("not UTF-8") << QString::fromLatin1(latin1) << secret;
}

void tst_GameNetworkCipher::damagedTextsDecryptToNothing()
{
    QFETCH(QString, encrypted);
    QFETCH(QString, password);
    // Every row expects a null QString, never partial plaintext.
    QCOMPARE(GameNetworkCipher::decrypted(encrypted, password), QString());
}

QTEST_GUILESS_MAIN(tst_GameNetworkCipher)
#include "tst_gamenetworkcipher.moc"
