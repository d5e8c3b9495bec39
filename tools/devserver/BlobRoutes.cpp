// The blob store: "blobs/{container}/{name}", where the name may hold "/" folders. Every request must carry the
// query of a signed address for its container (BlobSignature); a write also needs "x-ms-blob-type: BlockBlob".

#include "BlobSignature.h"
#include "Service.h"
#include "StateFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUrl>

namespace Vontarel::DevServer {

namespace {

// Both parts are percent-decoded. Joined as "Container/Name" they form the key under which the
// blob is stored, so PUT and GET must build it alike.
struct Address
{
    QString Container;
    QString Name;
};

/// The container and blob name from the raw path, after checking the signature for `permission`.
Address Check(const Service& service, const Call& call, QChar permission)
{
    // Works on the raw target, because splitting has to come before decoding: an encoded "/" in
    // the container must not shift the border to the name. "/blobs/photos/2024/a.jpg?sp=r" gives
    // the container "photos" and the name "2024/a.jpg".
    const std::string& target = call.Request.target;
    const QString path = QString::fromStdString(target.substr(0, target.find('?')));
    const QString rest = path.section('/', 2); // after "/blobs/"
    const QString container = QUrl::fromPercentEncoding(rest.section('/', 0, 0).toUtf8());
    const QString name = QUrl::fromPercentEncoding(rest.section('/', 1).toUtf8());
    if (name.isEmpty())
        throw HttpError{400, "A blob name is required."};
    // Looks at the decoded name, so "%2E%2E" is refused like "..". Only whole segments count:
    // "a..b" passes.
    for (const QString& segment : name.split('/'))
        if (segment == "." || segment == "..")
            throw HttpError{400, "A blob name may not hold the segment \"" + segment + "\"."};
    // Without a "?" the query is empty, so it holds no signature and is refused with 403 just
    // below.
    const QUrlQuery query(QString::fromStdString(
        target.find('?') == std::string::npos ? std::string() : target.substr(target.find('?') + 1)));
    if (const auto refusal = BlobSignature::Refusal(service.Settings().BlobKey, container, query, permission))
        throw HttpError{403, *refusal};
    return {container, name};
}

// Depends on the content alone, so the PUT and later GETs of the same bytes give the same tag. The
// quotes are part of the header's syntax.
QString ETag(const QByteArray& data)
{
    return '"' + QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex()) + '"';
}

} // namespace

void AddBlobRoutes(Service& service)
{
    Router& routes = service.Routes();

    // Open to anyone as far as the router goes, since the signed query checked in the handler
    // stands in for a login.
    routes.Add("PUT", "blobs/{name}/**", Access::Anyone, [&service](Call& call) {
        const Address address = Check(service, call, 'w');
        if (call.Header("x-ms-blob-type") != "BlockBlob")
            throw HttpError{400, "The header x-ms-blob-type must be BlockBlob."};
        const QString key = address.Container + "/" + address.Name;
        auto& blobs = service.State().Blobs();
        // "If-None-Match: *" asks to create only; without it an existing blob is replaced.
        if (call.Header("If-None-Match") == "*" && blobs.contains(key))
            throw HttpError{409, "The blob already exists."};
        // The blob's own type header wins over the request's Content-Type; with neither, the blob
        // is stored as "application/octet-stream".
        QString type = call.Header("x-ms-blob-content-type");
        if (type.isEmpty())
            type = call.Header("Content-Type");
        const QByteArray data = call.Body();
        // The file is written before the map changes, so a write that throws leaves the old entry
        // in memory. Without a state folder the blob lives in memory only.
        if (!service.Settings().StateFolder.isEmpty())
            StateFile::SaveBlob(service.Settings().StateFolder, key, data);
        blobs[key] = {data, type.isEmpty() ? QString("application/octet-stream") : type};
        service.State().Touch();
        call.Empty(201);
        call.SetHeader("ETag", ETag(data));
        call.SetHeader("Last-Modified", QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date));
    });

    // Needs 'r', so an address signed with "cw" can write a blob but not read it back.
    routes.Add("GET", "blobs/{name}/**", Access::Anyone, [&service](Call& call) {
        const Address address = Check(service, call, 'r');
        const auto& blobs = service.State().Blobs();
        const auto found = blobs.find(address.Container + "/" + address.Name);
        if (found == blobs.end())
            throw HttpError{404, "The blob does not exist."};
        call.Bytes(200, found->second.Data, found->second.ContentType);
        call.SetHeader("ETag", ETag(found->second.Data));
        call.SetHeader("x-ms-blob-type", "BlockBlob");
    });
}

} // namespace Vontarel::DevServer
