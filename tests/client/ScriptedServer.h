#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

#include <functional>

namespace Vontarel::Testing {

/// A loopback HTTP server whose answers a test writes byte for byte: broken, malformed or odd answers that no
/// well-behaved server gives. It answers on the test's own thread.
class ScriptedServer
{
public:
    struct Request
    {
        QByteArray Method;
        QByteArray Path; ///< as sent, query included
        QByteArray Headers;
        QByteArray Body;
    };

    /// The raw bytes to send for a request; the connection is closed after them. A null array holds the request
    /// unanswered until the server is destroyed.
    using Script = std::function<QByteArray(const Request&)>;

    explicit ScriptedServer(Script script);

    /// "http://127.0.0.1:<port>/"
    QUrl Url() const;
    const QList<Request>& Requests() const { return _requests; }

    /// A whole answer with this status and body.
    static QByteArray Answer(int status, const QByteArray& body, const QByteArray& contentType = "application/json");

private:
    void Serve(QTcpSocket* socket);

    Script _script;
    QTcpServer _server;
    QList<Request> _requests;
};

} // namespace Vontarel::Testing
