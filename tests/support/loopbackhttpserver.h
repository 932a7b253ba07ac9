#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QTcpServer>

#include <memory>
#include <QUrl>
#include <QUrlQuery>

class QTcpSocket;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One request as the server received it.
struct RecordedRequest
{
    QByteArray method;
    QString path;  // percent-encoded, without the query
    QString query; // percent-encoded, without "?"
    HttpHeaders headers;
    QByteArray body;

    QUrlQuery queryItems() const { return QUrlQuery(query); }
    bool hasHeader(const QByteArray& name) const;
    QByteArray header(const QByteArray& name) const; // case-insensitive, first match
};

// What the server answers to a request.
struct ScriptedResponse
{
    int status = 200;
    QByteArray reason; // empty: the usual phrase of the status
    HttpHeaders headers;
    QByteArray body;
    int delayMs = 0;
    int trickleMs = 0; // the body goes out one byte per this many milliseconds
    bool dropConnection = false; // close the connection without answering

    static ScriptedResponse json(int status, const QByteArray& body);
    static ScriptedResponse text(int status, const QByteArray& body);
    static ScriptedResponse redirect(const QByteArray& location, int status = 302);
    static ScriptedResponse dropped();
    ScriptedResponse& withHeader(const QByteArray& name, const QByteArray& value);
    ScriptedResponse& delayed(int milliseconds);
    ScriptedResponse& trickled(int millisecondsPerByte);
};

// An HTTP/1.1 server on 127.0.0.1 at a random port for tests: records every
// request and answers each path with scripted responses. Keep-alive connections,
// fixed-length and chunked request bodies are understood; with a TLS
// configuration it serves HTTPS.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit LoopbackHttpServer(QObject* parent = nullptr);

    bool listen(const QSslConfiguration& tls = QSslConfiguration());
    quint16 port() const;
    QUrl url(const QString& path = QStringLiteral("/")) const;

    // The answer for every request of the path from now on.
    void setResponse(const QString& path, const ScriptedResponse& response);
    // Answers for the next requests of the path, one each; the last one stays.
    void enqueueResponse(const QString& path, const ScriptedResponse& response);
    // The answer for paths without one of their own; 404 by default.
    void setDefaultResponse(const ScriptedResponse& response);

    QList<RecordedRequest> requests() const;
    RecordedRequest lastRequest() const;
    bool waitForRequests(int count, int timeoutMs = 5000);
    void clear();

signals:
    void requestReceived(const RecordedRequest& request);

private:
    void acceptConnections();
    void readFrom(QTcpSocket* socket);
    ScriptedResponse responseFor(const QString& path);
    static void answer(QTcpSocket* socket, const ScriptedResponse& response);

    std::unique_ptr<QTcpServer> m_server;
    QHash<QString, QList<ScriptedResponse>> m_responses;
    ScriptedResponse m_defaultResponse;
    QList<RecordedRequest> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
