// "api/files" apart from the file records: the signed container addresses for blob transfers, and the upload of
// zipped logs, which the state keeps by name, size, content (Base64), explanation and version.

#include "BlobSignature.h"
#include "Rights.h"
#include "Service.h"
#include "WireDate.h"

namespace Vontarel::DevServer {

namespace {

// Answers with a signed container address, or with the override text as it stands when one is set.
// The company is looked up first in both cases, so an error raised there comes before any
// override.
void AnswerSas(Service& service, Call& call, const QString& permissions, const QString& override)
{
    const int company = Rights::Company(service.State(), call, call.IntParam(0))["Id"].toInt();
    if (!override.isEmpty()) {
        call.Text(200, override);
        return;
    }
    // The container's name goes into both the address and the signature, so the two must use the
    // same string.
    const QString container = QString("company%1").arg(company);
    const Options& settings = service.Settings();
    call.Text(200, service.BaseUrl() + "/blobs/" + container + "?"
                       + BlobSignature::Sign(settings.BlobKey, container, permissions, settings.SasLifetime));
}

} // namespace

void AddFileRoutes(Service& service)
{
    Router& routes = service.Routes();

    // The letters are the permissions in the signature: create and write here, read in the route
    // below. The override is read at each call, so a change takes effect at once.
    routes.Add("GET", "api/files/GetBlobWriteSas/{id}", Access::Bearer,
               [&service](Call& call) { AnswerSas(service, call, "cw", service.WriteSasOverride); });
    routes.Add("GET", "api/files/GetBlobReadSas/{id}", Access::Bearer,
               [&service](Call& call) { AnswerSas(service, call, "r", service.ReadSasOverride); });

    routes.Add("POST", "api/files", Access::Bearer, [&service](Call& call) {
        const httplib::Request& request = call.Request;
        if (!request.is_multipart_form_data() || !request.has_file("files"))
            throw HttpError{400, "The logs must come as a multipart form with a part \"files\"."};
        const httplib::MultipartFormData zip = request.get_file_value("files");
        // A missing text part gives an empty string, so only "files" is required.
        const auto text = [&](const char* part) {
            return request.has_file(part) ? QString::fromStdString(request.get_file_value(part).content) : QString();
        };
        // Size counts the raw bytes, before Base64 makes them longer. The encoding is needed
        // because a JSON string cannot hold arbitrary bytes.
        service.State().Logs().append(QJsonObject{
            {"Name", QString::fromStdString(zip.filename)},
            {"Size", qint64(zip.content.size())},
            {"Content", QString::fromLatin1(QByteArray::fromStdString(zip.content).toBase64())},
            {"Explanation", text("Explanation")},
            {"Version", text("Version")},
            {"UserName", (*call.User)["UserName"]},
            {"Received", WireDate::Now()},
        });
        service.State().Touch();
        call.Json(200, true);
    });
}

} // namespace Vontarel::DevServer
