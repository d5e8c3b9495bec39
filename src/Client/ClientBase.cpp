#include "Client/ClientBase.h"

#include "Client/Address.h"
#include "Client/Constants.h"
#include "Client/IVontarelClient.h"

namespace Vontarel::Client {
namespace {

bool IsRefusal(int status)
{
    return status == 400 || status == 401 || status == 403;
}

void SetJson(HttpRequest& request, QByteArray json)
{
    request.SetHeader("Content-Type", "application/json; charset=utf-8");
    request.Body = std::move(json);
}

} // namespace

ClientCore::ClientCore(ITokenProvider& tokenProvider, const IClientConfiguration& config, QString api,
                       ILocalService& localService, HttpClient& http)
    : api(std::move(api))
    , _tokenProvider(tokenProvider)
    , _config(config)
    , _localService(localService)
    , _http(http)
{
}

ClientCore::~ClientCore() = default;

std::shared_ptr<Models::ApplicationUser> ClientCore::CurrentUser() const
{
    const auto* client = dynamic_cast<const IVontarelClient*>(&_tokenProvider);
    return client ? client->CurrentUser() : nullptr;
}

WriteOrder& ClientCore::Writes()
{
    auto* client = dynamic_cast<IVontarelClient*>(&_tokenProvider);
    return client ? client->Writes() : _ownWrites;
}

HttpRequest ClientCore::ApiRequest(QByteArray method, const QString& path, std::chrono::seconds timeout) const
{
    const std::shared_ptr<Token> token = _tokenProvider.GetToken();
    if (!token || token->AccessToken.isEmpty())
        throw Error("No token is held: nobody has signed in.");
    HttpRequest request;
    request.Method = std::move(method);
    // The token goes only to the API's own host: every address that carries it is built here.
    request.Url = Address::Join(_config.ApiEndpoint(), path);
    request.SetHeader("Authorization", "Bearer " + token->AccessToken.toUtf8());
    request.SetHeader("Accept", "application/json");
    request.Timeout = timeout;
    return request;
}

Async<QByteArray> ClientCore::GetAsync(QString path, std::chrono::seconds timeout)
{
    co_return (co_await _http.SendForSuccess(ApiRequest("GET", path, timeout))).Body;
}

Async<bool> ClientCore::PutAsync(QString path, QByteArray json)
{
    HttpRequest request = ApiRequest("PUT", path);
    SetJson(request, std::move(json));
    co_return (co_await _http.Send(std::move(request))).IsSuccess();
}

Async<HttpResponse> ClientCore::PostAsync(QString path, QByteArray json)
{
    HttpRequest request = ApiRequest("POST", path);
    SetJson(request, std::move(json));
    co_return co_await _http.Send(std::move(request));
}

Async<ConnectionStatus> ClientCore::CheckConnectionAsync()
{
    try {
        const HttpResponse answer
            = co_await _http.Send(ApiRequest("GET", Constants::ProjectsApi + "/CheckConnection", CheckTimeout));
        co_return answer.IsSuccess() ? ConnectionStatus::Ok : ConnectionStatus::Down;
    } catch (const HttpError& error) {
        co_return IsRefusal(error.Status()) ? ConnectionStatus::NotAauthorized : ConnectionStatus::Down;
    } catch (const std::exception&) {
        co_return ConnectionStatus::Down;
    }
}

Async<> ClientCore::UpdateUserLastActivityAsync()
{
    const std::shared_ptr<Models::ApplicationUser> user = CurrentUser();
    if (!user || user->Id.isEmpty())
        co_return;
    try {
        HttpRequest request = ApiRequest(
            "PUT", Constants::UsersApi + "/UpdateLastActivity/" + Address::Segment(user->Id), StampTimeout);
        SetJson(request, "null");
        co_await _http.Send(std::move(request));
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error updating user last acitivity.");
    }
}

Async<> ClientCore::UpdateProjectLastActivityAsync()
{
    try {
        const int projectId = _localService.GetCurrentProjectId();
        if (projectId == 0)
            co_return;
        HttpRequest request
            = ApiRequest("PUT", Format("{0}/UpdateLastActivity/{1}", Constants::ProjectsApi, projectId), StampTimeout);
        SetJson(request, "null");
        co_await _http.Send(std::move(request));
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error updating project last activity.");
    }
}

} // namespace Vontarel::Client
