#include "app/extracertificates.h"

#include <QDebug>
#include <QFile>
#include <QSslConfiguration>
#include <QWebEngineCertificateError>

#include <algorithm>

ExtraCertificates::ExtraCertificates(QObject* parent)
    : QObject(parent)
{
}

QString ExtraCertificates::environmentVariable()
{
    return QStringLiteral("WEXA_EXTRA_CA_CERTIFICATES");
}

void ExtraCertificates::loadFromEnvironment()
{
    const QString path = qEnvironmentVariable(environmentVariable().toLatin1().constData());
    if (path.isEmpty())
        return;
    QFile file(path);
    const QList<QSslCertificate> authorities = file.open(QIODevice::ReadOnly)
        ? QSslCertificate::fromData(file.readAll(), QSsl::Pem) : QList<QSslCertificate>();
    if (authorities.isEmpty()) {
        qWarning().noquote() << QStringLiteral("%1: no certificate in %2").arg(environmentVariable(), path);
        return;
    }
    qInfo().noquote() << QStringLiteral("Trusting %1 more certificate authorities for this run, from %2")
                             .arg(authorities.size()).arg(path);
    trust(authorities);
}

void ExtraCertificates::trust(const QList<QSslCertificate>& authorities)
{
    m_authorities += authorities;
    // Setting the list ends the loading of the system's authorities on demand, so
    // they are listed as well.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

bool ExtraCertificates::trusts(const QVariant& certificateError) const
{
    if (m_authorities.isEmpty() || certificateError.metaType() != QMetaType::fromType<QWebEngineCertificateError>())
        return false;
    const auto& error = *static_cast<const QWebEngineCertificateError*>(certificateError.constData());
    return error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid
        && trustsChain(error.certificateChain(), error.url().host());
}

// The chain verifies (signatures, dates, host name) against the system's and the
// extra authorities, and holds one of the extra ones: the certificate of a server
// that signs its own (as the emulator does), or the authority a server sends with it.
bool ExtraCertificates::trustsChain(const QList<QSslCertificate>& chain, const QString& hostName) const
{
    if (chain.isEmpty() || !QSslCertificate::verify(chain, hostName).isEmpty())
        return false;
    return std::any_of(m_authorities.cbegin(), m_authorities.cend(),
                       [&chain](const QSslCertificate& authority) { return chain.contains(authority); });
}
