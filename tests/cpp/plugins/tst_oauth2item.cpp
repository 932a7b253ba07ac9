/*
 * Checks the OAuth 2.0 item's helper methods on one shared OAuth2Item: SHA-256 digests in
 * base64url, ID-token decoding with signature checks, reading and writing URL query parameters,
 * and drawing random strings. Each data-driven test pairs a *_data function that fills rows with a
 * function of the same name that fetches and compares them. The last test instead creates the item
 * through a QML engine, to see how the plugin starts on a platform it does not support.
 */
#include "plugins/oauth2item.h"

#include <QQmlApplicationEngine>
#include <QTest>

// The pure helpers of the OAuth 2.0 client.
class TestOAuth2Item : public QObject
{
    Q_OBJECT

private slots:
    void sha256Base64_data();
    void sha256Base64();
    void idTokens_data();
    void idTokens();
    void queryParamsReadLastValueDecoded();
    void addQueryParamsAppendsEncodedInKeyOrder();
    void randomStrings();
    void desktopStartWarnsButFrameworksLoaded();

private:
    // One item serves every test function and gets no setup, so each helper must give its answer
    // from its arguments alone.
    OAuth2Item m_item;
};

void TestOAuth2Item::sha256Base64_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The expected digests are unpadded base64url: 43 characters that use '-' and '_' and never
    // '='. A null QString stands for the empty input.
    QTest::newRow("empty") << QString() << QStringLiteral("47DEQpj8HBSa-_TImW-5JCeuQeRkm5NMpJWZG3hSuFU");
    // RFC 7636, appendix B.
    QTest::newRow("rfc 7636") << QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")
                              << QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

void TestOAuth2Item::sha256Base64()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(m_item.computeSha256Base64(input), expected);
}

void TestOAuth2Item::idTokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("warning");
    // A three-part HS256 token that only the secret "secret" validates. Its middle part, kept in
    // payload, is reused below to build the unsigned rows and the rows with other algorithms.
    const QString signedToken = QStringLiteral("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiI0MiJ9."
                                               "79CVgMIG_JB921dVUeJDWNJubJojFodH3-XtC_1C408");
    const QString payload = QStringLiteral("eyJzdWIiOiI0MiJ9");
    QTest::newRow("hs256 right secret") << signedToken << "secret" << R"({"sub":"42"})" << QString();
    // A wrong secret and a signature cut short by one character are both rejected with an empty
    // result and no warning at all. idTokens fails on any warning that a row does not expect.
    QTest::newRow("hs256 other secret") << signedToken << "other" << QString() << QString();
    QTest::newRow("hs256 truncated signature") << signedToken.chopped(1) << "secret" << QString() << QString();
    // A token without a dot cannot be split into header and payload, so it is refused before any
    // signature check.
    QTest::newRow("one part") << "abc"
                              << "secret" << QString() << "ID token did not contain 2 or more parts.";
    QTest::newRow("rs256") << "eyJhbGciOiJSUzI1NiJ9." + payload + ".c2ln"
                           << "secret" << QString() << R"(OAuth2Client: JWT signature algorithm "RS256" not supported.)";
    // Unsigned tokens would let anyone write the claims.
    QTest::newRow("two parts") << "eyJhbGciOiJIUzI1NiJ9." + payload << "secret" << QString()
                               << "OAuth2Client: unsigned ID token refused.";
    // Even with three parts and an empty signature, the token is refused by the algorithm it
    // names.
    QTest::newRow("alg none") << "eyJhbGciOiJub25lIn0." + payload + "."
                              << "secret" << QString() << R"(OAuth2Client: JWT signature algorithm "none" not supported.)";
    // When the header is not JSON, no algorithm is read, and the warning names an empty one.
    QTest::newRow("header not json") << "bm90IGpzb24." + payload + ".c2ln"
                                     << "secret" << QString() << R"(OAuth2Client: JWT signature algorithm "" not supported.)";
}

void TestOAuth2Item::idTokens()
{
    QFETCH(QString, token);
    QFETCH(QString, secret);
    QFETCH(QString, payload);
    QFETCH(QString, warning);
    // The expected warning is registered as ignored first, so the catch-all failOnWarning below
    // trips only on some other warning.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // Every rejection returns an empty string, which is what the rows without a payload expect.
    QCOMPARE(m_item.decodeAndValidateIdToken(token, secret), payload);
}

void TestOAuth2Item::queryParamsReadLastValueDecoded()
{
    // Duplicate keys keep the last value (code=2). %2B decodes to '+', and a literal '+' stays '+'
    // rather than becoming a blank.
    const QVariantMap params = m_item.getQueryParams(QUrl(QStringLiteral("myapp://cb?code=1&code=2&v=a%2Bb&w=a+b")));
    const QVariantMap expected{{"code", "2"}, {"v", "a+b"}, {"w", "a+b"}};
    QCOMPARE(params, expected);
    // A URL without a query gives an empty map, and getScheme lowercases the scheme, so "MyApp"
    // reads as "myapp".
    QVERIFY(m_item.getQueryParams(QUrl(QStringLiteral("myapp://cb"))).isEmpty());
    QCOMPARE(m_item.getScheme(QUrl(QStringLiteral("MyApp://cb"))), QStringLiteral("myapp"));
}

void TestOAuth2Item::addQueryParamsAppendsEncodedInKeyOrder()
{
    const QVariantMap params{{"z", "a b/c"}, {"a", "x,y+z"}, {"m", 5}, {"q", "ü"}};
    // Params are appended after the query already there, so the old q stays and a second q follows
    // it. QVariantMap iterates its keys in sorted order (a, m, q, z), and the integer 5 is written
    // as its text.
    const QUrl url = m_item.addQueryParams(QUrl(QStringLiteral("https://h/p?q=old")), params);
    // On the wire every reserved character stays encoded; the default rendering
    // shows blanks and letters decoded.
    QCOMPARE(url.query(QUrl::FullyEncoded), QStringLiteral("q=old&a=x%2Cy%2Bz&m=5&q=%C3%BC&z=a%20b%2Fc"));
    // fromQueryParams returns only the new pairs, without the old q, in the default rendering.
    QCOMPARE(m_item.fromQueryParams(params), QStringLiteral("a=x%2Cy%2Bz&m=5&q=\u00FC&z=a b%2Fc"));
    // An empty map leaves the URL unchanged.
    QCOMPARE(m_item.addQueryParams(QUrl(QStringLiteral("https://h/p")), {}), QUrl(QStringLiteral("https://h/p")));
}

void TestOAuth2Item::randomStrings()
{
    // With a single character to draw from, every position gets that character.
    QCOMPARE(m_item.generateRandomString(QStringLiteral("x"), 5), QStringLiteral("xxxxx"));
    // Zero and negative lengths both give an empty string rather than a warning.
    QCOMPARE(m_item.generateRandomString(QStringLiteral("ab"), 0), QString());
    QCOMPARE(m_item.generateRandomString(QStringLiteral("ab"), -3), QString());
    const QString characters = QStringLiteral("abc");
    const QString drawn = m_item.generateRandomString(characters, 3000);
    QCOMPARE(drawn.size(), 3000);
    // Over 3000 draws from three characters, each should come up about 1000 times. A floor of 800
    // leaves a wide margin for chance.
    for (const QChar c : characters)
        QVERIFY2(drawn.count(c) > 800, "every character is drawn about equally often");
    // Two 64-character draws over three characters match with a probability of 3^-64, so equality
    // would mean the draws are not random.
    QVERIFY(m_item.generateRandomString(characters, 64) != m_item.generateRandomString(characters, 64));
    // Nothing to draw from: an empty answer instead of an endless search.
    QTest::ignoreMessage(QtWarningMsg, "OAuth2Item: generateRandomString() needs at least one character to draw from.");
    QCOMPARE(m_item.generateRandomString(QString(), 4), QString());
}

void TestOAuth2Item::desktopStartWarnsButFrameworksLoaded()
{
    // Registered under the same module and version as the import in the QML below.
    qmlRegisterType<OAuth2Item>("Daxum", 4, 0, "OAuth2Item");
    QQmlApplicationEngine engine;
    QTest::ignoreMessage(QtWarningMsg, "Warning: Plugin \"oauth2\" disabled: Plugin not supported on this platform");
    // The QML counts pluginLoaded emissions in its own property, which is read back below.
    engine.loadData("import Daxum 4.0\nOAuth2Item { property int loaded; onPluginLoaded: loaded++ }");
    QObject* item = engine.rootObjects().value(0);
    QVERIFY(item);
    // pluginLoaded fires once even on an unsupported platform. The frameworks report loaded while
    // platformSupported is false, and the item never becomes ready.
    QCOMPARE(item->property("loaded").toInt(), 1);
    QCOMPARE(item->property("platformLoaded").toBool(), true);
    QCOMPARE(item->property("platformSupported").toBool(), false);
    QVERIFY(!static_cast<OAuth2Item*>(item)->pluginIsReady());
}

QTEST_MAIN(TestOAuth2Item)
#include "tst_oauth2item.moc"
