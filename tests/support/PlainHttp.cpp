/*
 * Writes one HTTP request by hand on a blocking socket, reads until the server closes the
 * connection or patience runs out, and takes the answer apart. Only a failed connection throws; an
 * answer cut short comes back as far as it got.
 */
#include "support/PlainHttp.h"

#include "Core/Errors.h"
#include "support/Await.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace Vontarel::Testing {

PlainAnswer SendPlain(quint16 port, const QByteArray& method, const QByteArray& target,
                      const QList<std::pair<QByteArray, QByteArray>>& headers, const QByteArray& body)
{
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", port);
    if (!socket.waitForConnected(10'000))
        throw Error("Cannot connect to port " + QString::number(port) + ": " + socket.errorString());
    QByteArray request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers)
        request += name + ": " + value + "\r\n";
    // The length is written even for an empty body, so `headers` must not bring one of its own.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket.write(request);

    QByteArray answer;
    const QDeadlineTimer deadline(Patience);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(1000);
        answer += socket.readAll();
    }
    // Bytes that came together with the close may still be in the buffer.
    answer += socket.readAll();

    PlainAnswer plain;
    const qsizetype split = answer.indexOf("\r\n\r\n");
    if (split < 0)
        return plain;
    const QList<QByteArray> lines = answer.left(split).split('\n');
    // "HTTP/1.1 200 OK" gives 200; a line without a second word gives 0.
    plain.Status = lines.first().split(' ').value(1).toInt();
    plain.Body = answer.mid(split + 4);
    qsizetype length = 0;
    // Without this header the length stays 0, so only an empty body counts as whole. With
    // "Content-Length: 10" and 5 bytes received, it does not.
    for (const QByteArray& line : lines)
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    plain.Whole = plain.Body.size() == length;
    return plain;
}

} // namespace Vontarel::Testing
