/*
 * Drives the SDK's HttpRequest from QML scripts against a loopback HTTP server and checks both
 * what reaches the wire and what the script receives. run() places a script inside start(base) of
 * a small QML object, calls it with the server's base address and waits until the script calls
 * finish. summary() supplies the common callback that reports error text, status, code and
 * response fields. Most cases share one prepared engine built in initTestCase and clear the server
 * in init. Cases that need a second network stack build a PreparedEngine of their own.
 */
#include "runtime/daxumapplication.h"
#include "runtime/http/networkactivityindicator.h"
#include "runtime/http/request.h"
#include "loopbackhttpserver.h"
#include "selfsignedtls.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Registers ScriptedResponse with the meta-type system, which QTest::addColumn needs before the
// type can be used as a data column.
Q_DECLARE_METATYPE(ScriptedResponse)

namespace {

// A QML engine prepared as the application prepares its engine.
struct PreparedEngine
{
    // Members are built in declaration order, so the engine exists when its address is handed to
    // initialize, and the application is destroyed before the engine.
    PreparedEngine() { application.initialize(&engine); }
    QQmlEngine engine;
    DaxumApplication application;
};

} // namespace

class tst_HttpRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void getSendsTheQueryExactly();
    void sendObjectArrivesAsJson_data();
    void sendObjectArrivesAsJson();
    void sendObjectAsFormFields();
    void multipartFieldsAndFiles();
    void failuresAndPromiseAgree_data();
    void failuresAndPromiseAgree();
    void bodiesOfUnsafeMethodsAreSentOnce_data();
    void bodiesOfUnsafeMethodsAreSentOnce();
    void redirectsKeepCredentialsAtTheirOrigin();
    void tlsErrorsAreNeverIgnored();
    void cookiesPersistAcrossEngines();
    void cookieJarAndCacheStayPrivate();
    void activityIndicatorCountsRequestsInFlight();
    void kitTypesAreRegistered();

private:
    // Runs the body of `start(base)` in a QML document that imports the SDK; the
    // script reports by calling `finish(value)`, and the value comes back as JSON.
    QJsonValue run(const QString& script, QQmlEngine* engine = nullptr);
    static QString summary();

    // Built once in initTestCase and kept for all cases, so state held by its network stack and
    // cookie jar carries from one case to the next.
    std::unique_ptr<PreparedEngine> m_prepared;
    LoopbackHttpServer m_server;
};

void tst_HttpRequest::initTestCase()
{
    QVERIFY(m_server.listen());
    m_prepared = std::make_unique<PreparedEngine>();
}

void tst_HttpRequest::init()
{
    // Runs before each case, so requests() and lastRequest() reflect only the current case.
    m_server.clear();
}

QJsonValue tst_HttpRequest::run(const QString& script, QQmlEngine* engine)
{
    QQmlComponent component(engine ? engine : &m_prepared->engine);
    // finish() wraps the value as {value: ...} before stringifying, so a bare number, string or
    // null still yields a JSON object that QJsonDocument accepts; the return statement unwraps it.
    component.setData(QStringLiteral(
        "import QtQml\nimport Daxum 4.0\nQtObject {\n"
        "    property string result\n    property bool done: false\n"
        "    function finish(value) { result = JSON.stringify({value: value}); done = true }\n"
        "    function start(base) {\n%1\n    }\n}\n").arg(script).toUtf8(), QUrl(QStringLiteral("file:///tst_httprequest.qml")));
    std::unique_ptr<QObject> object(component.create());
    // A component that fails to compile prints its errors and yields Undefined, whose toObject()
    // is empty.
    if (!object) {
        qWarning().noquote() << component.errorString();
        return QJsonValue(QJsonValue::Undefined);
    }
    QMetaObject::invokeMethod(object.get(), "start", Q_ARG(QVariant, m_server.url(QString()).toString()));
    // qWaitFor keeps the event loop running, which both the reply and the server need to progress;
    // without finish() within 10 s the result is Undefined.
    if (!QTest::qWaitFor([&] { return object->property("done").toBool(); }, 10000))
        return QJsonValue(QJsonValue::Undefined);
    return QJsonDocument::fromJson(object->property("result").toString().toUtf8()).object().value("value");
}

// A callback that reports what a test compares of `err` and `res`.
QString tst_HttpRequest::summary()
{
    // err.response.status and res.status are both read, so a failure must carry a response and res
    // must be set; otherwise the callback throws before finish() and run() times out.
    return QStringLiteral(
        "function(err, res) { finish({error: err ? String(err) : null, errorStatus: err ? err.status : null,"
        " errorCode: err ? err.code : null, errorResponseStatus: err ? err.response.status : null,"
        " status: res.status, body: res.body, text: res.text, header: res.header}) }");
}

void tst_HttpRequest::getSendsTheQueryExactly()
{
    m_server.setResponse("/rest/api/2/worklog/updated", ScriptedResponse::json(200, R"({"values":[{"worklogId":7}]})"));
    // since and big go beyond 32 bits, jql holds characters that must be escaped, and left is
    // undefined.
    const QJsonObject result = run(QStringLiteral(
        "HttpRequest.get(base + '/rest/api/2/worklog/updated')"
        ".query({since: 1700000000000, big: 123456789012345, jql: 'project = \"A B\" & x+y', flag: true, left: undefined})"
        ".set('Accept-Language', 'en-US').end(%1)").arg(summary())).toObject();

    QCOMPARE(result.value("error"), QJsonValue());
    QCOMPARE(result.value("status").toInt(), 200);
    QCOMPARE(result.value("body").toObject().value("values").toArray().first().toObject().value("worklogId").toInt(), 7);
    QCOMPARE(result.value("header").toObject().value("content-type").toString(), "application/json;charset=UTF-8");

    const RecordedRequest request = m_server.lastRequest();
    QCOMPARE(request.method, "GET");
    QCOMPARE(request.path, "/rest/api/2/worklog/updated");
    const QUrlQuery query = request.queryItems();
    // Large numbers must arrive as plain digits, neither rounded nor in exponent form.
    QCOMPARE(query.queryItemValue("since"), "1700000000000");
    QCOMPARE(query.queryItemValue("big"), "123456789012345");
    // Fully decoded, the value comes back whole; an unescaped & would have split it into another
    // item, which the count of four would also reveal.
    QCOMPARE(query.queryItemValue("jql", QUrl::FullyDecoded), "project = \"A B\" & x+y");
    QCOMPARE(query.queryItemValue("flag"), "true");
    QVERIFY(!query.hasQueryItem("left"));
    QCOMPARE(query.queryItems().size(), 4);
    // A GET carries no body and therefore no Content-Type header.
    QVERIFY(request.body.isEmpty());
    QVERIFY(!request.hasHeader("Content-Type"));
    QCOMPARE(request.header("Accept-Language"), "en-US");
}

void tst_HttpRequest::sendObjectArrivesAsJson_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("wireMethod");
    QTest::newRow("post") << "post" << QByteArray("POST");
    QTest::newRow("put") << "put" << QByteArray("PUT");
}

void tst_HttpRequest::sendObjectArrivesAsJson()
{
    QFETCH(QString, method);
    QFETCH(QByteArray, wireMethod);
    m_server.setResponse("/rest/api/2/issue/10/worklog", ScriptedResponse::json(201, R"({"id":"99","tracking":false})"));
    const QJsonObject result = run(QStringLiteral(
        "HttpRequest.%1(base + '/rest/api/2/issue/10/worklog')"
        ".accept('application/json').type('application/json').set('Authorization', 'Bearer t0k')"
        ".send({comment: 'Fixed \u00e4', started: '2024-05-02T08:00:00.000+0000', timeSpentSeconds: 3600, list: [1, 2.5]})"
        ".end(%2)").arg(method, summary())).toObject();

    QCOMPARE(result.value("error"), QJsonValue());
    QCOMPARE(result.value("status").toInt(), 201);
    QCOMPARE(result.value("body").toObject().value("id").toString(), "99");

    const RecordedRequest request = m_server.lastRequest();
    QCOMPARE(request.method, wireMethod);
    QCOMPARE(request.header("Content-Type"), "application/json");
    QCOMPARE(request.header("Accept"), "application/json");
    QCOMPARE(request.header("Authorization"), "Bearer t0k");
    // Compared byte for byte: keys in the order written, 3600 without a fraction, 2.5 kept, and
    // the letter as its two UTF-8 bytes.
    QCOMPARE(request.body, QByteArray(R"({"comment":"Fixed )" "\xc3\xa4" R"(","started":"2024-05-02T08:00:00.000+0000","timeSpentSeconds":3600,"list":[1,2.5]})"));
}

void tst_HttpRequest::sendObjectAsFormFields()
{
    m_server.setResponse("/oauth/token", ScriptedResponse::text(200, "access_token=a&expires_in=3600"));
    // With a form Content-Type set by hand, the same kind of object is sent as urlencoded fields
    // instead of JSON.
    const QJsonObject result = run(QStringLiteral(
        "HttpRequest.post(base + '/oauth/token').set('Content-Type', 'application/x-www-form-urlencoded')"
        ".send({grant_type: 'refresh_token', refresh_token: 'r/t+=', expires: 86400000})"
        ".then(function(res) { finish({text: res.text, body: res.body}) })")).toObject();

    QCOMPARE(result.value("text").toString(), "access_token=a&expires_in=3600");
    // A reply that is not JSON appears as text in both text and body.
    QCOMPARE(result.value("body").toString(), "access_token=a&expires_in=3600");
    // Reserved characters in values are percent-encoded, so 'r/t+=' becomes r%2Ft%2B%3D.
    QCOMPARE(m_server.lastRequest().body, "grant_type=refresh_token&refresh_token=r%2Ft%2B%3D&expires=86400000");
    QCOMPARE(m_server.lastRequest().header("Content-Type"), "application/x-www-form-urlencoded");
}

void tst_HttpRequest::multipartFieldsAndFiles()
{
    QTemporaryDir dir;
    QFile picture(dir.filePath("picture.jpg"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    const QByteArray pictureBytes("\xff\xd8\xff\xe0 picture bytes", 18);
    picture.write(pictureBytes);
    picture.close();
    m_server.setResponse("/api", ScriptedResponse::text(200, "encrypted reply"));

    // field() and attach() turn the POST into a multipart request; attach's third argument names
    // the file in the request instead of picture.jpg.
    const QJsonObject result = run(QStringLiteral(
        "HttpRequest.post(base + '/api').field('data', 'U2FsdGVk+/=').attach('content', '%1', 'image.jpg').end(%2)")
        .arg(QUrl::fromLocalFile(picture.fileName()).toString(), summary())).toObject();

    QCOMPARE(result.value("body").toString(), "encrypted reply");
    const RecordedRequest request = m_server.lastRequest();
    QVERIFY(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    // The boundary is the text after '=' in the header with any quotes removed; the field's value
    // must be followed by it.
    const QByteArray boundary = request.header("Content-Type").split('=').last().replace("\"", "");
    QVERIFY(request.body.contains("Content-Disposition: form-data; name=\"data\"\r\n\r\nU2FsdGVk+/=\r\n--" + boundary));
    QVERIFY(request.body.contains("form-data; name=\"content\"; filename=\"image.jpg\""));
    QVERIFY(request.body.contains("Content-Type: image/jpeg"));
    // The file's bytes must arrive unchanged and be followed by the closing boundary, which ends
    // in '--'.
    QVERIFY(request.body.contains(pictureBytes + "\r\n--" + boundary + "--"));
}

void tst_HttpRequest::failuresAndPromiseAgree_data()
{
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    // The 401 still delivers its JSON body, checked in the test, alongside the authentication
    // error.
    QTest::newRow("401 with a challenge") << ScriptedResponse::json(401, R"({"errorMessages":["no"]})")
                                                 .withHeader("WWW-Authenticate", "Basic realm=\"jira\"")
                                          << "" << 401 << "Error: Host requires authentication";
    QTest::newRow("404") << ScriptedResponse::json(404, R"({"errorMessages":["gone"]})") << "" << 404
                         << "Error: Error transferring %1 - server replied: Not Found";
    QTest::newRow("500") << ScriptedResponse::text(500, "broken") << "" << 500
                         << "Error: Error transferring %1 - server replied: Internal Server Error";
    // 204 counts as success: no error text and an empty body.
    QTest::newRow("204") << ScriptedResponse::text(204, "") << "" << 204 << "";
    // A status code of 2 is no HTTP status, so the request fails although a reply arrived, and the
    // status is still reported as 2.
    QTest::newRow("status line without an HTTP status") << ScriptedResponse::text(2, "ok") << "" << 2
                                                        << "Error: Invalid HTTP status 2";
    QTest::newRow("dropped connection") << ScriptedResponse::dropped() << "" << 0 << "Error: Connection closed";
    // timeout() limits silence; 100 ms is reported as 0.1 s.
    QTest::newRow("timeout") << ScriptedResponse::text(200, "late").delayed(5000) << ".timeout(100)" << 0
                             << "Error: Connection timed out: no data for 0.1 s";
    // A reply trickling a byte at a time never trips the limit between bytes; the
    // limit on the whole request ends it, and leaves the one between bytes in force.
    QTest::newRow("trickle within the limit between bytes") << ScriptedResponse::text(200, "slow").trickled(20)
                                                            << ".timeout(1000)" << 200 << "";
    // 500 bytes at 20 ms each would take about 10 s; the 200 ms deadline ends the request first.
    QTest::newRow("trickle past the deadline") << ScriptedResponse::text(200, QByteArray(500, 'x')).trickled(20)
                                               << ".timeout(1000).deadline(200)" << 0
                                               << "Error: Connection timed out: not complete within 0.2 s";
    // A long deadline does not lift the 100 ms limit on silence.
    QTest::newRow("silence under a deadline") << ScriptedResponse::text(200, "late").delayed(5000)
                                              << ".timeout(100).deadline(60000)" << 0
                                              << "Error: Connection timed out: no data for 0.1 s";
    // What arrived of a reply past its limit is dropped: it fails as a dropped connection.
    QTest::newRow("reply over its limit") << ScriptedResponse::text(200, QByteArray(5001, 'x')) << ".maxReplySize(5000)"
                                          << 0 << "Error: Reply too large: more than 5000 bytes";
    QTest::newRow("reply at its limit") << ScriptedResponse::text(200, QByteArray(5000, 'x')) << ".maxReplySize(5000)"
                                        << 200 << "";
    // Without maxReplySize the limit is 64 MiB; the quotes and brackets put this reply a few bytes
    // beyond it.
    QTest::newRow("reply over 64 MB") << ScriptedResponse::json(200, "[\"" + QByteArray(64 * 1024 * 1024, 'x') + "\"]")
                                      << "" << 0 << "Error: Reply too large: more than 67108864 bytes";
    // An empty ScriptedResponse; the test body points this row at a closed port instead.
    QTest::newRow("refused") << ScriptedResponse() << "" << 0 << "Error: Connection refused";
}

// The callback and the promise form see the same failure: its text, its status
// (0 without an HTTP reply), and the response it carries.
void tst_HttpRequest::failuresAndPromiseAgree()
{
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, options);
    QFETCH(int, status);
    QFETCH(QString, error);

    QString url = m_server.url("/failing").toString();
    // The QTcpServer lives only inside these braces: it takes a free port and releases it on
    // leaving, so nothing listens there and the connection is refused.
    if (QByteArray(QTest::currentDataTag()) == "refused") {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url = QStringLiteral("http://127.0.0.1:%1/failing").arg(closed.serverPort());
    }
    m_server.setResponse("/failing", response);
    const QString request = QStringLiteral("HttpRequest.get('%1')%2").arg(url, options);

    // Each request runs twice, once with end(callback) and once as a promise whose catch hands
    // err.response to the same summary as res.
    const QJsonObject viaCallback = run(QStringLiteral("%1.end(%2)").arg(request, summary())).toObject();
    const QJsonObject viaPromise = run(QStringLiteral(
        "var report = %2; %1.then(function(res) { report(undefined, res) }).catch(function(err) { report(err, err.response) })")
        .arg(request, summary())).toObject();

    QCOMPARE(viaCallback.value("status").toInt(), status);
    // Qt's transfer errors name the address, which is filled in here.
    QCOMPARE(viaCallback.value("error").toString(), error.contains("%1") ? error.arg(url) : error);
    if (!error.isEmpty()) {
        QCOMPARE(viaCallback.value("errorStatus").toInt(), status);
        QCOMPARE(viaCallback.value("errorResponseStatus").toInt(), status);
        // Every failure must carry a positive error code.
        QVERIFY(viaCallback.value("errorCode").toInt() > 0);
    }
    if (status == 401)
        QCOMPARE(viaCallback.value("body").toObject().value("errorMessages").toArray().first().toString(), "no");
    // Comparing the whole objects makes every reported field agree between the callback and the
    // promise.
    QCOMPARE(viaPromise, viaCallback);
}

void tst_HttpRequest::bodiesOfUnsafeMethodsAreSentOnce_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");

    const ScriptedResponse dropped = ScriptedResponse::dropped();
    const int closed = QNetworkReply::RemoteHostClosedError;
    const QString closedText("Error: Connection closed");
    // dropped() reads the request and closes without a reply; a POST, plain or multipart, reaches
    // the server once and fails as a closed connection.
    QTest::newRow("post") << "HttpRequest.post(url).send({timeSpentSeconds: 600})" << dropped << 1 << 0 << closed
                          << closedText;
    QTest::newRow("multipart post") << "HttpRequest.post(url).field('comment', 'once')" << dropped << 1 << 0 << closed
                                    << closedText;
    // Repeating these changes nothing on the server: the network stack may send them again.
    QTest::newRow("put") << "HttpRequest.put(url).send({timeSpentSeconds: 600})" << dropped << 2 << 0 << closed
                         << closedText;
    QTest::newRow("get") << "HttpRequest.get(url)" << dropped << 2 << 0 << closed << closedText;
    // A redirect that keeps the method would send the body again.
    QTest::newRow("post redirected with its body") << "HttpRequest.post(url).send({timeSpentSeconds: 600})"
                                                   << ScriptedResponse::redirect("/elsewhere", 307) << 1 << 307
                                                   << int(QNetworkReply::ContentReSendError)
                                                   << "Error: Redirect refused: the request is not sent again";
}

// A server that read a request and closed the connection without a reply may have
// carried it out: a POST is not sent again but fails as a dropped connection, and
// the caller decides.
void tst_HttpRequest::bodiesOfUnsafeMethodsAreSentOnce()
{
    QFETCH(QString, request);
    QFETCH(ScriptedResponse, response);
    QFETCH(int, sent);
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(QString, error);
    m_server.setResponse("/worklog", response);
    // /elsewhere answers only if the redirect is followed, and following it would raise the
    // request count.
    m_server.setResponse("/elsewhere", ScriptedResponse::json(201, "{}"));
    // A network stack of its own, whose connections have not met a dropped one yet.
    PreparedEngine fresh;
    const QJsonObject result = run(QStringLiteral("var url = base + '/worklog'; %1.end(%2)").arg(request, summary()),
                                   &fresh.engine).toObject();

    // Counts every request the server received, repeated ones included: 1 for POST, 2 for PUT and
    // GET.
    QCOMPARE(m_server.requests().size(), sent);
    QCOMPARE(result.value("status").toInt(), status);
    QCOMPARE(result.value("errorStatus").toInt(), status);
    QCOMPARE(result.value("error").toString(), error);
    QCOMPARE(result.value("errorCode").toInt(), code);
}

void tst_HttpRequest::redirectsKeepCredentialsAtTheirOrigin()
{
    LoopbackHttpServer elsewhere;
    QVERIFY(elsewhere.listen());
    elsewhere.setResponse("/target", ScriptedResponse::text(200, "elsewhere"));
    // /moved stays on this server, while /away points at a second server on another port and so at
    // another origin.
    m_server.setResponse("/moved", ScriptedResponse::redirect("/target"));
    m_server.setResponse("/target", ScriptedResponse::text(200, "here"));
    m_server.setResponse("/away", ScriptedResponse::redirect(elsewhere.url("/target").toEncoded()));

    const QJsonObject same = run(QStringLiteral(
        "HttpRequest.get(base + '/moved').set('Authorization', 'Basic dTpw').end(%1)").arg(summary())).toObject();
    QCOMPARE(same.value("text").toString(), "here");
    // Within the origin, the Authorization header follows the redirect.
    QCOMPARE(m_server.lastRequest().header("Authorization"), "Basic dTpw");

    // Without credentials, the cross-origin redirect is followed.
    const QJsonObject anonymous = run(QStringLiteral("HttpRequest.get(base + '/away').end(%1)").arg(summary())).toObject();
    QCOMPARE(anonymous.value("text").toString(), "elsewhere");

    // Forgets the anonymous request so that the next check sees only the one with credentials.
    elsewhere.clear();
    const QJsonObject withCredentials = run(QStringLiteral(
        "HttpRequest.get(base + '/away').set('Authorization', 'Basic dTpw').end(%1)").arg(summary())).toObject();
    // With an Authorization header the cross-origin redirect fails and the other server is never
    // contacted, so the header goes nowhere else.
    QVERIFY(!withCredentials.value("error").isNull());
    QVERIFY(elsewhere.requests().isEmpty());
}

void tst_HttpRequest::tlsErrorsAreNeverIgnored()
{
    LoopbackHttpServer secure;
    // The self-signed certificate fails verification: the request must fail at the handshake with
    // status 0, and no request may reach the server.
    QVERIFY(secure.listen(selfSignedTls()));
    secure.setResponse("/secure", ScriptedResponse::text(200, "secret"));
    const QJsonObject result = run(QStringLiteral(
        "HttpRequest.get('%1').end(%2)").arg(secure.url("/secure").toString(), summary())).toObject();
    QCOMPARE(result.value("status").toInt(), 0);
    QVERIFY2(result.value("error").toString().startsWith("Error: SSL handshake failed"), qPrintable(result.value("error").toString()));
    QVERIFY(secure.requests().isEmpty());
}

void tst_HttpRequest::cookiesPersistAcrossEngines()
{
    // token has a Max-Age and so outlives the session; session has none.
    m_server.setResponse("/login", ScriptedResponse::text(200, "in")
                                       .withHeader("Set-Cookie", "token=abc; Max-Age=3600; Path=/; HttpOnly")
                                       .withHeader("Set-Cookie", "session=s1; Path=/"));
    m_server.setResponse("/next", ScriptedResponse::text(200, "next"));
    run(QStringLiteral("HttpRequest.get(base + '/login').end(%1)").arg(summary()));
    run(QStringLiteral("HttpRequest.get(base + '/next').end(%1)").arg(summary()));
    // Within one engine, both cookies are sent back.
    QCOMPARE(m_server.lastRequest().header("Cookie"), "token=abc; session=s1");

    QFile file(HttpKit::Request::cookieFileName());
    QVERIFY(file.exists());
    // Every permission bit besides read and write for owner and user must be clear.
    QCOMPARE(file.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser), QFile::Permissions());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QVERIFY(stored.contains("token=abc"));
    // Only the cookie with a Max-Age is written to the file; the session cookie is not.
    QVERIFY(!stored.contains("session=s1"));

    // A second engine gets its cookies from the file, so it sends only the persistent one.
    PreparedEngine other;
    run(QStringLiteral("HttpRequest.get(base + '/next').end(%1)").arg(summary()), &other.engine);
    QCOMPARE(m_server.lastRequest().header("Cookie"), "token=abc");
}

// The jar replaces a link at its path instead of writing to the link's target; the
// jar's and the cache's folders are the user's alone.
void tst_HttpRequest::cookieJarAndCacheStayPrivate()
{
    QTemporaryDir outside;
    const QString target = outside.filePath("elsewhere");
    QFile other(target);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("not a cookie jar");
    other.close();
    const QString jar = HttpKit::Request::cookieFileName();
    QFile::remove(jar);
    // The jar's path is replaced by a link to a file outside the jar's folder.
    QVERIFY(QFile::link(target, jar));

    m_server.setResponse("/login", ScriptedResponse::text(200, "in").withHeader("Set-Cookie", "token=def; Max-Age=3600"));
    run(QStringLiteral("HttpRequest.get(base + '/login').end(%1)").arg(summary()));

    // After a cookie is stored the jar is a plain file again, and the link's former target keeps
    // its text.
    QVERIFY(!QFileInfo(jar).isSymLink());
    QVERIFY(QFile(jar).open(QIODevice::ReadOnly));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("not a cookie jar"));
    const auto privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto modeBits = QFile::Permissions::fromInt(0x7077);
    // Masked, the permissions must equal owner read, write and execute alone, so every other bit
    // in the mask must be clear, for both the jar's folder and the cache folder.
    QCOMPARE(QFile::permissions(QFileInfo(jar).absolutePath()) & modeBits, privateFolder);
    QCOMPARE(QFile::permissions(HttpKit::Request::cacheDirectory()) & modeBits, privateFolder);
}

void tst_HttpRequest::activityIndicatorCountsRequestsInFlight()
{
    auto* indicator = HttpKit::NetworkActivityIndicator::instance();
    // The 300 ms delay keeps the request in flight while the script checks the counter right after
    // sending.
    m_server.setResponse("/slow", ScriptedResponse::text(200, "slow").delayed(300));
    QSignalSpy activeSpy(indicator, &HttpKit::NetworkActivityIndicator::activeChanged);
    // Right after end() the counter must be 1 and active true; inside the callback it is already
    // back to 0.
    const QJsonObject result = run(QStringLiteral(
        "HttpRequest.get(base + '/slow').end(function(err, res) {"
        " finish({during: HttpNetworkActivityIndicator.activeRequests}) });"
        "if (HttpNetworkActivityIndicator.activeRequests !== 1 || !HttpNetworkActivityIndicator.active) finish('not counted')"))
        .toObject();
    QCOMPARE(result.value("during").toInt(), 0);
    QCOMPARE(indicator->activeRequests(), 0);
    // activeChanged fires twice, once as the request starts and once as it ends.
    QCOMPARE(activeSpy.count(), 2);
}

void tst_HttpRequest::kitTypesAreRegistered()
{
    QQmlComponent component(&m_prepared->engine);
    // HttpCacheControl cannot be created as an object; the error carries the message given at
    // registration.
    component.setData("import QtQml\nimport Daxum 4.0\nHttpCacheControl {}\n", QUrl());
    QVERIFY(component.isError());
    QVERIFY2(component.errorString().contains("Duperagent CacheControl enums."), qPrintable(component.errorString()));

    // Promise.all accepts a resolved promise, one from Promise.create and a plain value; the
    // rejection carries the list to catch, which appends the PreferCache value, the type of
    // HttpImageUtils.size and the indicator's enabled flag.
    const QJsonValue values = run(QStringLiteral(
        "Promise.all([Promise.resolve(1), Promise.create(function(resolve) { resolve(2) }), 3])"
        ".then(function(all) { return Promise.reject(all.concat([HttpCacheControl.PreferCache])) })"
        ".catch(function(list) { finish(list.concat([typeof HttpImageUtils.size, HttpNetworkActivityIndicator.enabled])) })"));
    QCOMPARE(values.toArray(), (QJsonArray{1, 2, 3, 2, "function", true}));
}

QTEST_MAIN(tst_HttpRequest)
#include "tst_httprequest.moc"
