#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// The companies of the signed-in user's account, their users and their projects. Failures reach the caller.
class CompaniesClient : public ClientBase<Models::Company>
{
public:
    CompaniesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                    HttpClient& http);

    Async<QList<std::shared_ptr<Models::Company>>> GetAccountCompaniesAsync(int id);
    Async<QStringList> GetUserIdsForCompanyAsync(int id);
    Async<QList<std::shared_ptr<Models::Project>>> GetProjects(std::shared_ptr<Models::Company> company);
};

} // namespace Vontarel::Client
