#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

namespace Vontarel::Testing {

/// What came back on the connection, however little.
struct PlainAnswer
{
    int Status = 0; ///< 0 when the connection closed before a status line
    QByteArray Body;
    bool Whole = false; ///< the body arrived as long as its Content-Length said
};

/// One HTTP/1.1 request on a blocking socket of its own, sent exactly once and exactly as given: unlike the
/// network access manager, it neither repeats a request whose connection closed nor tidies its path. It runs no
/// event loop, so a test can call it at any moment.
PlainAnswer SendPlain(quint16 port, const QByteArray& method, const QByteArray& target,
                      const QList<std::pair<QByteArray, QByteArray>>& headers = {}, const QByteArray& body = {});

} // namespace Vontarel::Testing
