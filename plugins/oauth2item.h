#pragma once

#include "plugins/pluginitem.h"

#include <QUrl>
#include <QVariantMap>

// The native helpers of the OAuth 2.0 client: query parameters, random state
// and PKCE verifier strings, SHA-256 in base64url and the check of HS256-signed
// ID tokens. The helpers work on every platform; only the browser hand-off of
// the client is the platform's.
class OAuth2Item : public PluginItem
{
    Q_OBJECT

public:
    explicit OAuth2Item(QQuickItem* parent = nullptr);
    ~OAuth2Item() override;

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return true; }

    Q_INVOKABLE QString getScheme(const QUrl& url) const;
    // Values fully decoded; the last of a repeated key wins; "+" stays "+".
    Q_INVOKABLE QVariantMap getQueryParams(const QUrl& url) const;
    // Appends the parameters in key order, each value percent-encoded.
    Q_INVOKABLE QUrl addQueryParams(const QUrl& url, const QVariantMap& params) const;
    Q_INVOKABLE QString fromQueryParams(const QVariantMap& params) const;
    Q_INVOKABLE QString generateRandomString(const QString& characters, int length) const;
    Q_INVOKABLE QString computeSha256Base64(const QString& input) const;
    // The payload text of an ID token, or "" when the token is rejected.
    Q_INVOKABLE QString decodeAndValidateIdToken(const QString& input, const QString& clientSecret) const;

protected:
    void itemInitialized() override { platform_init(); }

private:
    void platform_init() {}
    void platform_destroy() {}
};
