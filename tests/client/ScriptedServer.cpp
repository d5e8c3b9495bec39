/*
 * Answers each request on a loopback port with the raw bytes its script returns. Each connection
 * gathers its own input in Serve until the headers and the declared body are complete; the request
 * is then recorded and handed to the script. All of this runs from socket signals, so the thread
 * that made the server must keep its event loop turning.
 */
#include "ScriptedServer.h"

#include "Core/Errors.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

namespace Vontarel::Testing {

ScriptedServer::ScriptedServer(Script script)
    : _script(std::move(script))
{
    if (!_server.listen(QHostAddress::LocalHost))
        throw Error("The scripted server cannot listen.");
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = _server.nextPendingConnection())
            Serve(socket);
    });
}

QUrl ScriptedServer::Url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(_server.serverPort()));
}

QByteArray ScriptedServer::Answer(int status, const QByteArray& body, const QByteArray& contentType)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nContent-Type: " + contentType
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void ScriptedServer::Serve(QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        const qsizetype end = received->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        static const QRegularExpression lengthHeader("content-length: *(\\d+)",
                                                     QRegularExpression::CaseInsensitiveOption);
        const QByteArray head = received->left(end);
        const auto length = lengthHeader.match(QString::fromLatin1(head));
        const qsizetype bodyLength = length.hasMatch() ? length.captured(1).toLongLong() : 0;
        // A request may arrive in pieces. With the blank line at 100 and a declared length of 20,
        // nothing happens before 124 bytes are in.
        if (received->size() < end + 4 + bodyLength)
            return;
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        Request request{requestLine.value(0), requestLine.value(1), head, received->mid(end + 4, bodyLength)};
        received->clear();
        _requests.append(request);
        const QByteArray answer = _script(request);
        // Null leaves the socket open and silent, whereas an empty but non-null answer closes it
        // without a byte.
        if (answer.isNull())
            return;
        socket->write(answer);
        socket->disconnectFromHost();
    });
}

} // namespace Vontarel::Testing
