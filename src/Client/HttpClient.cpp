#include "Client/HttpClient.h"

#include "Client/Address.h"
#include "Client/SequentialDevice.h"
#include "Core/Text.h"

#include <QCoroSignal>

#include <QBuffer>
#include <QFile>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

namespace Vontarel::Client {
namespace {

/// The most an answer's stated length may reserve at once: a larger one grows as it comes.
constexpr qint64 MaximumReserve = qint64(256) << 20;

std::unique_ptr<SequentialDevice> OpenBody(const HttpRequest& request)
{
    if (!request.BodyFile.isEmpty()) {
        auto file = std::make_unique<QFile>(request.BodyFile);
        if (!file->open(QIODevice::ReadOnly))
            throw Error(Format("Cannot read the file to upload: {0}", file->errorString()));
        return std::make_unique<SequentialDevice>(std::move(file));
    }
    if (!request.Body)
        return nullptr;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(*request.Body);
    buffer->open(QIODevice::ReadOnly);
    return std::make_unique<SequentialDevice>(std::move(buffer));
}

// What a failure names: the method and the address without its query.
QString Describe(const HttpRequest& request)
{
    return Format("{0} {1}", QString::fromLatin1(request.Method), Address::Loggable(request.Url));
}

QString ErrorName(QNetworkReply::NetworkError error)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name ? QString::fromLatin1(name) : QString::number(error);
}

} // namespace

HttpClient::HttpClient()
{
    // A redirect would carry the bearer header to whatever host it names.
    _manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient() = default;

void HttpClient::Close()
{
    _closed = true;
    // Each abort resumes its caller at once, which may end other replies: hold them by weak pointers.
    QList<QPointer<QNetworkReply>> replies;
    for (QNetworkReply* reply : _manager.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly))
        replies.append(reply);
    for (const QPointer<QNetworkReply>& reply : replies)
        if (reply && !reply->isFinished())
            reply->abort();
}

Async<HttpResponse> HttpClient::Send(HttpRequest request)
{
    const QString what = Describe(request);
    if (_closed)
        throw HttpError(Format("{0} not sent: the app is closing.", what), 0);
    const Outstanding::Hold waiting;

    QNetworkRequest networkRequest(request.Url);
    for (const auto& [name, value] : request.Headers)
        networkRequest.setRawHeader(name, value);

    std::optional<QSaveFile> saved;
    if (!request.SaveTo.isEmpty()) {
        saved.emplace(request.SaveTo);
        if (!saved->open(QIODevice::WriteOnly))
            throw Error(Format("Cannot write the downloaded file: {0}", saved->errorString()));
    }

    std::unique_ptr<SequentialDevice> body = OpenBody(request);
    if (body) {
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, body->Length());
        networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    }
    const std::unique_ptr<QNetworkReply> reply(_manager.sendCustomRequest(networkRequest, request.Method, body.get()));
    if (body)
        body.release()->setParent(reply.get());

    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    // A coarse timer may fire 5 % early, and a time-out is a promise to wait that long.
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(request.Timeout);

    // Only a successful answer goes into the file; any other is small and read for the status alone.
    QByteArray answer;
    qint64 received = 0;
    bool writeFailed = false;
    const auto take = [&] {
        // An aborted reply is closed, and has nothing more to give.
        if (!reply->isOpen())
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray bytes = reply->readAll();
        received += bytes.size();
        if (saved && status >= 200 && status <= 299) {
            if (saved->write(bytes) != bytes.size() && !writeFailed) {
                writeFailed = true;
                reply->abort();
            }
        } else {
            // A large answer grown by doubling is copied again and again on the screens' thread; its length, when
            // it comes uncompressed, says how much it needs.
            if (answer.isEmpty() && reply->rawHeader("Content-Encoding").isEmpty()) {
                const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                if (length > 0 && length <= MaximumReserve)
                    answer.reserve(length);
            }
            answer += bytes;
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);

    if (!reply->isFinished())
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    take();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut)
        throw HttpError(Format("{0} took longer than {1} s.", what, static_cast<int>(request.Timeout.count())), 0);
    if (writeFailed)
        throw Error(Format("{0}: cannot write the downloaded file: {1}", what, saved->errorString()));
    if (status >= 400)
        throw HttpError(Format("{0} answered {1}.", what, status), status);
    // A connection that closes halfway through an answer leaves the status as it came: only the error tells.
    if (reply->error() != QNetworkReply::NoError)
        throw HttpError(Format("{0} failed: {1}.", what, ErrorName(reply->error())), 0);
    // Nor does the error always: a connection closed at the wrong moment can end the reply as if it were whole.
    // The length counts the bytes on the wire, so only an answer that came uncompressed can be held to it.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader("Content-Encoding");
    if (length.isValid() && (encoding.isEmpty() || encoding == "identity") && request.Method != "HEAD"
        && length.toLongLong() != received)
        throw HttpError(Format("{0} broke off after {1} of {2} bytes.", what, QString::number(received),
                               QString::number(length.toLongLong())),
                        0);

    if (saved && status >= 200 && status <= 299 && !saved->commit())
        throw Error(Format("{0}: cannot write the downloaded file: {1}", what, saved->errorString()));
    co_return HttpResponse{status, answer};
}

Async<HttpResponse> HttpClient::SendForSuccess(HttpRequest request)
{
    const QString what = Describe(request);
    HttpResponse answer = co_await Send(std::move(request));
    if (!answer.IsSuccess())
        throw HttpError(Format("{0} answered {1}.", what, answer.Status), answer.Status);
    co_return answer;
}

} // namespace Vontarel::Client
