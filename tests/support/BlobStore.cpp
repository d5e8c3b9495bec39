/*
 * Starts an Azurite blob server under an account whose random key is shared with it through the
 * environment, then talks to it over HTTP. Two kinds of signed address are built from that key: an
 * account signature that creates containers, and a container signature that is handed to tests.
 * Reading a blob goes through the second, which first makes sure that the container exists.
 * Requests run the event loop until they are answered.
 */
#include "support/BlobStore.h"

#include "Core/Errors.h"
#include "Core/Text.h"
#include "support/Await.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace Vontarel::Testing {
namespace {

// The server rebuilds the signed text from the query, so the version there and in the signed text
// must be the same.
constexpr char Version[] = "2021-08-06";

QString Expiry()
{
    return QDateTime::currentDateTimeUtc().addSecs(3600).toString("yyyy-MM-ddTHH:mm:ssZ");
}

// Base64 signatures may contain '+', '/' and '=', which are encoded here: "a+b=" becomes
// "a%2Bb%3D". StrictMode takes the finished query as it is. Names are not encoded and must be
// plain.
QUrl WithQuery(QUrl address, const QList<std::pair<QString, QString>>& pairs)
{
    QStringList query;
    for (const auto& [name, value] : pairs)
        query.append(name + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    address.setQuery(query.join(u'&'), QUrl::StrictMode);
    return address;
}

std::pair<int, QByteArray> Send(const QByteArray& method, const QUrl& address)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setRawHeader("x-ms-version", Version);
    request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
    // Declared after the manager so that it is destroyed first; the manager owns its replies and
    // would otherwise delete this one too.
    const std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, method));
    if (!WaitUntil([&] { return reply->isFinished(); }))
        throw Error("The blob store did not answer.");
    // Without an HTTP answer, such as on a refused connection, the attribute is empty and the
    // status becomes 0.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace

BlobStore::BlobStore()
    : _account("vontareltest")
{
    QByteArray key(32, Qt::Uninitialized);
    // fillRange counts 32-bit words, so the 32 bytes are 8 words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), key.size() / 4);
    _key = key;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The server expects the key in Base64, while `_key` keeps the raw bytes that Sign needs.
    environment.insert("AZURITE_ACCOUNTS", _account + ':' + QString::fromLatin1(_key.toBase64()));
    // It binds a port of its own choosing and says which.
    Start("node_modules/azurite/dist/src/blob/main.js",
          {"--blobHost", "127.0.0.1", "--blobPort", "0", "--inMemoryPersistence", "--disableTelemetry",
           "--skipApiVersionCheck", "--silent"},
          environment, QRegularExpression(R"(successfully listens on http://127\.0\.0\.1:(\d+))"));
    _port = Captured.toInt();
}

QByteArray BlobStore::Sign(const QString& text) const
{
    return QMessageAuthenticationCode::hash(text.toUtf8(), _key, QCryptographicHash::Sha256).toBase64();
}

void BlobStore::CreateContainer(const QString& container)
{
    // Creating an existing container is answered with a conflict, which would throw below.
    if (_containers.contains(container))
        return;
    // Made once and used twice: a second call could fall in the next second, and the signature
    // would no longer match the query.
    const QString expiry = Expiry();
    const QString permissions = "rwdlac";
    const QStringList signedText{_account, permissions, "b", "sco", "", expiry, "", "http", Version, "", ""};
    const QUrl address = WithQuery(QUrl(Format("http://127.0.0.1:{0}/{1}/{2}", _port, _account, container)),
                                   {{"restype", "container"},
                                    {"sv", Version},
                                    {"ss", "b"},
                                    {"srt", "sco"},
                                    {"sp", permissions},
                                    {"se", expiry},
                                    {"spr", "http"},
                                    {"sig", QString::fromLatin1(Sign(signedText.join(u'\n')))}});
    const auto [status, body] = Send("PUT", address);
    if (status != 201)
        throw Error(Format("Cannot create the container {0}: {1}", container, status));
    _containers.append(container);
}

QUrl BlobStore::SignedContainer(const QString& container, const QString& permissions)
{
    // A container signature cannot create its own container, so this happens first.
    CreateContainer(container);
    const QString expiry = Expiry();
    const QStringList signedText{permissions, "", expiry, Format("/blob/{0}/{1}", _account, container),
                                 "",          "", "http", Version,
                                 "c",         "", "",     "",
                                 "",          "", "",     ""};
    return WithQuery(QUrl(Format("http://127.0.0.1:{0}/{1}/{2}", _port, _account, container)),
                     {{"sv", Version},
                      {"se", expiry},
                      {"sr", "c"},
                      {"sp", permissions},
                      {"spr", "http"},
                      {"sig", QString::fromLatin1(Sign(signedText.join(u'\n')))}});
}

std::optional<QByteArray> BlobStore::Read(const QString& container, const QString& name)
{
    QUrl address = SignedContainer(container, "r");
    // The signature covers the whole container, so a blob's name can be added to the path without
    // signing again.
    address.setPath(address.path() + '/' + name);
    const auto [status, body] = Send("GET", address);
    // Only 404 means that the blob is absent; a refused signature, for example, throws.
    if (status == 404)
        return std::nullopt;
    if (status != 200)
        throw Error(Format("Cannot read the blob {0}: {1}", name, status));
    return body;
}

int BlobStore::Status(const QUrl& address)
{
    return Send("HEAD", address).first;
}

} // namespace Vontarel::Testing
