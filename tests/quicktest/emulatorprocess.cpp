/*
 * Runs an emulator script under python3 and talks HTTP to it for Qt Quick tests. start() reads the
 * child's standard output line by line, keeping each "Name: value" line, until "Ready: yes"; it
 * then trusts any certificate it printed, through the default TLS configuration of this process.
 * call() sends one request and blocks on a local event loop until it finishes, and callForJson()
 * parses the reply text. start() first calls stop(), which the destructor also calls, so one
 * object runs at most one child.
 */
#include "emulatorprocess.h"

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

// The PEM certificates in the file join the CA certificates of the default configuration, which
// later connections of this process start from; a file that cannot be opened is skipped.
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

EmulatorProcess::~EmulatorProcess()
{
    stop();
}

QMap<QString, QString> EmulatorProcess::start(const QString& script, const QStringList& arguments)
{
    stop();
    // The child's standard error goes straight to the test's, while its standard output stays
    // readable for the printed lines.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), QStringList{script} + arguments);
    // Generous limits: on a loaded machine an emulator's start (interpreter, imports,
    // certificates) took over 20 s; a start that works returns as soon as it is ready.
    if (!m_process.waitForStarted(60000))
        return {};
    QMap<QString, QString> printed;
    // Each wait for more output lasts up to 60 s; if the child exits, or stays silent that long,
    // the loop ends and start() returns an empty map.
    while (m_process.state() == QProcess::Running) {
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(60000))
            break;
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            const qsizetype colon = line.indexOf(QLatin1String(": "));
            if (colon > 0)
                printed.insert(line.left(colon), line.mid(colon + 2));
            // The ready line itself has been stored too, as "Ready" with "yes".
            if (line == QLatin1String("Ready: yes")) {
                if (printed.contains(QStringLiteral("Certificate")))
                    trustCertificate(printed.value(QStringLiteral("Certificate")));
                return printed;
            }
        }
    }
    return {};
}

void EmulatorProcess::stop()
{
    // The child is first asked to terminate and killed after 5 s; the last wait lets it finish
    // before a new start or destruction.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QVariantMap EmulatorProcess::call(const QString& url, const QString& method, const QVariant& argument, bool form,
                                  const QVariantMap& headers)
{
    // Script objects arrive wrapped; JSON needs plain maps and lists.
    const QVariant body = argument.canConvert<QJSValue>() && argument.userType() == qMetaTypeId<QJSValue>()
        ? argument.value<QJSValue>().toVariant() : argument;
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    // Redirects are not followed, so the caller sees the redirect's own status and Location.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toString().toUtf8());
    QByteArray data;
    if (form) {
        QUrlQuery query;
        const QVariantMap fields = body.toMap();
        // Each field becomes a query item by its string form, and the whole is sent URL-encoded.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            query.addQueryItem(it.key(), it.value().toString());
        data = query.toString(QUrl::FullyEncoded).toUtf8();
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    } else if (body.isValid()) {
        data = QJsonDocument::fromVariant(body).toJson(QJsonDocument::Compact);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    }
    // sendCustomRequest takes the method as given, so any verb can be sent.
    QNetworkReply* reply = manager.sendCustomRequest(request, method.toUtf8(), data);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // At most 30 s; a reply that has not finished by then is read as it stands, and with no HTTP
    // status its status comes out 0.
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

QVariant EmulatorProcess::callForJson(const QString& url, const QString& method, const QVariant& body)
{
    const QVariantMap reply = call(url, method, body);
    // Reply text that is not JSON gives an empty variant.
    return QJsonDocument::fromJson(reply.value(QStringLiteral("text")).toString().toUtf8()).toVariant();
}
