#include "Client/CompaniesClient.h"

#include "Client/Constants.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Vontarel::Client {
namespace {

template <typename Record>
QList<std::shared_ptr<Record>> ReadList(const QByteArray& json)
{
    return Json::ReadList<Record>(json).value_or(QList<std::shared_ptr<Record>>());
}

} // namespace

CompaniesClient::CompaniesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config,
                                 ILocalService& localService, HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::CompaniesApi, localService, http)
{
}

Async<QList<std::shared_ptr<Models::Company>>> CompaniesClient::GetAccountCompaniesAsync(int id)
{
    co_await UpdateUserLastActivityAsync();
    co_return ReadList<Models::Company>(co_await GetAsync(Format("{0}/{1}/AccountCompanies", api, id)));
}

Async<QStringList> CompaniesClient::GetUserIdsForCompanyAsync(int id)
{
    const QByteArray json = co_await GetAsync(Format("{0}/{1}/UserIds", api, id));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw Json::JsonError(Format("The user ids are not JSON: {0}", error.errorString()));
    if (document.isNull())
        co_return QStringList();
    if (!document.isArray())
        throw Json::JsonError("The user ids are not a list.");
    QStringList ids;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString())
            throw Json::JsonError("A user id is not a text.");
        ids.append(value.toString());
    }
    co_return ids;
}

Async<QList<std::shared_ptr<Models::Project>>> CompaniesClient::GetProjects(std::shared_ptr<Models::Company> company)
{
    if (!company)
        throw ArgumentError("company", "Cannot read the projects of a null company.");
    co_await UpdateUserLastActivityAsync();
    co_return ReadList<Models::Project>(co_await GetAsync(Format("{0}/{1}/projects", api, company->Id)));
}

} // namespace Vontarel::Client
