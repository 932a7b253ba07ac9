#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QVariant>

// Certificate authorities trusted for one run in addition to the system's: the PEM
// file named by the environment variable WEXA_EXTRA_CA_CERTIFICATES (tools/run.sh
// --cloud names the local Jira emulator's certificate). They are added to Qt's
// default TLS configuration, which every request of the application uses. The web
// engine of the sign-in view keeps its own trust store: a certificate it refused for
// its unknown authority is taken only when Qt verifies the chain for the page's host
// and the chain holds one of these authorities. No other TLS error is passed over.
class ExtraCertificates : public QObject
{
    Q_OBJECT

public:
    explicit ExtraCertificates(QObject* parent = nullptr);

    static QString environmentVariable();

    // Reads the file named by the environment, if any, and trusts its authorities.
    void loadFromEnvironment();
    void trust(const QList<QSslCertificate>& authorities);

    // certificateError: a QWebEngineCertificateError.
    Q_INVOKABLE bool trusts(const QVariant& certificateError) const;
    bool trustsChain(const QList<QSslCertificate>& chain, const QString& hostName) const;

private:
    QList<QSslCertificate> m_authorities;
};
