#include "jiraemulator.h"

#include <QEventLoop>
#include <QFile>
#include <QJSValue>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

namespace {

const char* const emulatorScript = DAXUM_SOURCE_DIR "/tools/jira-emulator/jira_emulator.py";
// The emulator's own development registration (tools/jira-emulator/jiraemu/emulator.py).
const char* const emulatorClientId = "WexaLocalEmulatorClient000000001";
const char* const emulatorClientSecret = "wexa-local-emulator-secret_0000000000000000000000000000000000001";

void trustCertificate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace

JiraEmulator::JiraEmulator(QObject* parent)
    : QObject(parent)
{
}

JiraEmulator::~JiraEmulator()
{
    stop();
}

QString JiraEmulator::host() const
{
    return QUrl(m_address).authority();
}

QString JiraEmulator::clientId() const
{
    return QString::fromLatin1(emulatorClientId);
}

QString JiraEmulator::clientSecret() const
{
    return QString::fromLatin1(emulatorClientSecret);
}

bool JiraEmulator::start(const QString& mode, bool https)
{
    stop();
    QStringList arguments{QString::fromUtf8(emulatorScript), QStringLiteral("--port"), QStringLiteral("0"),
                          QStringLiteral("--mode"), mode};
    if (https)
        arguments << QStringLiteral("--https");
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), arguments);
    if (!m_process.waitForStarted(10000))
        return false;
    QString certificate;
    while (m_process.state() == QProcess::Running) {
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(20000))
            break;
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("Address: ")))
                m_address = line.mid(9);
            else if (line.startsWith(QLatin1String("Certificate: ")))
                certificate = line.mid(13);
            else if (line == QLatin1String("Ready: yes")) {
                if (!certificate.isEmpty())
                    trustCertificate(certificate);
                emit startedChanged();
                return !m_address.isEmpty();
            }
        }
    }
    return false;
}

void JiraEmulator::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QVariant JiraEmulator::control(const QString& method, const QString& name, const QVariant& body)
{
    const QVariantMap reply = call(method, QStringLiteral("/_emulator/") + name, body);
    return QJsonDocument::fromJson(reply.value(QStringLiteral("text")).toString().toUtf8()).toVariant();
}

QVariantMap JiraEmulator::call(const QString& method, const QString& path, const QVariant& argument, bool form,
                               const QVariantMap& headers)
{
    // Script objects arrive wrapped; JSON needs plain maps and lists.
    const QVariant body = argument.canConvert<QJSValue>() && argument.userType() == qMetaTypeId<QJSValue>()
        ? argument.value<QJSValue>().toVariant() : argument;
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(m_address + path));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toString().toUtf8());
    QByteArray data;
    if (form) {
        QUrlQuery query;
        const QVariantMap fields = body.toMap();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            query.addQueryItem(it.key(), it.value().toString());
        data = query.toString(QUrl::FullyEncoded).toUtf8();
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    } else if (body.isValid()) {
        data = QJsonDocument::fromVariant(body).toJson(QJsonDocument::Compact);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    }
    QNetworkReply* reply = manager.sendCustomRequest(request, method.toUtf8(), data);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    QVariantMap result{
        {QStringLiteral("status"), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()},
        {QStringLiteral("location"), QString::fromUtf8(reply->rawHeader("Location"))},
        {QStringLiteral("text"), QString::fromUtf8(reply->readAll())},
    };
    reply->deleteLater();
    return result;
}
