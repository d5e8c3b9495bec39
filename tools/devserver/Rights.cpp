/*
 * Decides whether a signed-in user reaches a record by following it to its project, the project's
 * company and that company's account, which must equal the user's. Companies are compared
 * directly.
 */
#include "Rights.h"

namespace Vontarel::DevServer::Rights {

const QJsonObject& Record(const Store& store, const Call& call, Kind kind, int id)
{
    const QJsonObject* record = store.Find(kind, id);
    const int account = call.User ? store.AccountOfUser(*call.User) : 0;
    if (record) {
        const QJsonObject* project = store.Find(Kind::Project, store.ProjectOf(kind, *record));
        // Account 0 stands for no signed-in user, so it must never count as a match, even if the
        // company's account is also 0.
        if (account != 0 && project && store.AccountOfCompany((*project)["CompanyModelId"].toInt()) == account)
            return *record;
    }
    throw HttpError{404, QString("There is no %1 %2.").arg(RecordName(kind)).arg(id)};
}

const QJsonObject& Company(const Store& store, const Call& call, int id)
{
    const int account = call.User ? store.AccountOfUser(*call.User) : 0;
    const QJsonObject* company = store.Find(Kind::Company, id);
    if (!company || account == 0 || (*company)["CompanyAccountModelId"].toInt() != account)
        throw HttpError{404, QString("There is no company %1.").arg(id)};
    return *company;
}

} // namespace Vontarel::DevServer::Rights
