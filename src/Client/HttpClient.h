#pragma once

#include "Core/Async.h"
#include "Core/Errors.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>
#include <optional>
#include <utility>

/// The one HTTP layer of the clients: every REST, identity and blob request goes through it.
namespace Vontarel::Client {

using namespace std::chrono_literals;

struct HttpRequest
{
    /// The longest the whole request may take, answer included; the layer's own time-out only measures silence.
    static constexpr std::chrono::seconds DefaultTimeout = 100s;

    QByteArray Method = "GET";
    QUrl Url;
    QList<std::pair<QByteArray, QByteArray>> Headers;
    /// Sent as the body when present, also when empty.
    std::optional<QByteArray> Body;
    /// A local file streamed as the body, in place of `Body`; it is never loaded whole.
    QString BodyFile;
    /// The answer's body goes into this file instead, which appears only once the answer has arrived whole.
    QString SaveTo;
    std::chrono::seconds Timeout = DefaultTimeout;

    void SetHeader(QByteArray name, QByteArray value) { Headers.append({std::move(name), std::move(value)}); }
};

struct HttpResponse
{
    int Status = 0;
    QByteArray Body;

    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
};

/// A request that failed: no answer, a broken or late one, or a status of 400 and up. The text names the method,
/// the address without its query and the status or the error, and never the body, a header or a signature.
class HttpError : public Error
{
public:
    HttpError(const QString& message, int status)
        : Error(message)
        , _status(status)
    {
    }

    /// The answer's status; 0 when there was no complete answer.
    int Status() const { return _status; }

private:
    int _status;
};

/// Sends requests on the thread that made it, and resumes its callers there.
class HttpClient
{
public:
    HttpClient();
    ~HttpClient();

    /// Completes with any answer below 400, which the caller judges; throws HttpError otherwise.
    Async<HttpResponse> Send(HttpRequest request);
    /// Completes with an answer from 200 to 299 only; throws HttpError otherwise.
    Async<HttpResponse> SendForSuccess(HttpRequest request);

    /// As the app quits: aborts every request in flight, which fails as a lost connection does, and refuses every
    /// later one. A write that was sending keeps its change for the next synchronisation pass.
    void Close();

private:
    QNetworkAccessManager _manager;
    bool _closed = false;
};

} // namespace Vontarel::Client
