/*
 * Implements the OAuth helpers: query building and parsing, random strings, SHA-256 digests and ID
 * token checks. Query building percent-encodes each value itself before adding it. Token checking
 * splits the token at its dots, refuses unsigned forms and reads the algorithm from the header. It
 * accepts only HS256 tokens whose HMAC over header and payload, in unpadded base64url, matches the
 * third part.
 */
#include "plugins/oauth2item.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator64>
#include <QUrlQuery>

namespace {

// Unpadded base64url, the form used by PKCE challenges and JWT signatures.
constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

void appendEncoded(QUrlQuery& query, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        // Values pass through toString, so a non-text value such as 5 becomes "5" before encoding.
        const QByteArray encoded = it.value().toString().toUtf8().toPercentEncoding();
        query.addQueryItem(it.key(), QString::fromLatin1(encoded));
    }
}

// Lengths and content of two texts are compared without an early exit, so the
// time taken tells nothing about where a forged signature differs.
bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // OR-ing every byte difference keeps the loop running over the whole length whatever the
    // content.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

OAuth2Item::OAuth2Item(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.oauth2"), QStringLiteral("1.0"));
}

OAuth2Item::~OAuth2Item()
{
    platform_destroy();
}

QString OAuth2Item::getScheme(const QUrl& url) const
{
    return url.scheme();
}

QVariantMap OAuth2Item::getQueryParams(const QUrl& url) const
{
    QVariantMap params;
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::PrettyDecoded);
    for (const auto& [key, value] : items)
        params.insert(key, QUrl::fromPercentEncoding(value.toUtf8()));
    return params;
}

QUrl OAuth2Item::addQueryParams(const QUrl& url, const QVariantMap& params) const
{
    QUrlQuery query(url);
    appendEncoded(query, params);
    QUrl result(url);
    result.setQuery(query);
    return result;
}

QString OAuth2Item::fromQueryParams(const QVariantMap& params) const
{
    QUrlQuery query;
    appendEncoded(query, params);
    return query.toString();
}

QString OAuth2Item::generateRandomString(const QString& characters, int length) const
{
    // A zero or negative length gives "" without touching the generator.
    if (length <= 0)
        return QString();
    if (characters.isEmpty()) {
        qWarning("OAuth2Item: generateRandomString() needs at least one character to draw from.");
        return QString();
    }
    // One generator, seeded once from the system source, draws every index of this string.
    QRandomGenerator64 generator(QRandomGenerator::system()->generate64());
    const quint64 count = quint64(characters.size());
    quint64 mask = 0;
    // The mask is the smallest all-ones value that covers count - 1. For 62 characters it grows to
    // 63.
    while (mask < count - 1)
        mask = (mask << 1) | 1;
    QString result;
    result.reserve(length);
    for (int i = 0; i < length; ++i) {
        quint64 index;
        do {
            index = generator.generate64() & mask;
        } while (index >= count);
        result.append(characters.at(qsizetype(index)));
    }
    return result;
}

QString OAuth2Item::computeSha256Base64(const QString& input) const
{
    const QByteArray digest = QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(base64Url));
}

// Only tokens signed with the client secret (HS256) are accepted. Unsigned
// forms (two parts, alg "none") would let anyone forge the claims, so they are
// refused with a warning.
QString OAuth2Item::decodeAndValidateIdToken(const QString& input, const QString& clientSecret) const
{
    const QStringList parts = input.split(QLatin1Char('.'));
    if (parts.size() < 2) {
        qWarning("ID token did not contain 2 or more parts.");
        return QString();
    }
    const QByteArray payload = QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding);
    if (parts.size() == 2) {
        qWarning("OAuth2Client: unsigned ID token refused.");
        return QString();
    }
    const QByteArray header = QByteArray::fromBase64(parts.at(0).toLatin1(), QByteArray::Base64UrlEncoding);
    const QString algorithm = QJsonDocument::fromJson(header).object().value(QLatin1String("alg")).toString();
    if (algorithm == QLatin1String("HS256")) {
        // The signature covers the encoded header and payload text as received, not the decoded
        // bytes.
        const QByteArray signingInput = (parts.at(0) + QLatin1Char('.') + parts.at(1)).toUtf8();
        const QByteArray signature = QMessageAuthenticationCode::hash(signingInput, clientSecret.toUtf8(),
                                                                      QCryptographicHash::Sha256)
                                         .toBase64(base64Url);
        // A third part that differs, including one of another length, rejects the token without a
        // warning.
        if (!equalInConstantTime(signature, parts.at(2).toUtf8()))
            return QString();
        return QString::fromUtf8(payload);
    }
    // Every other algorithm, including a missing one that reads as empty, is refused with a
    // warning.
    qWarning().noquote() << QStringLiteral("OAuth2Client: JWT signature algorithm \"%1\" not supported.").arg(algorithm);
    return QString();
}
