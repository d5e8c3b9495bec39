#include "ViewModels/Shared/Stamps.h"

#include "Client/IssuesClient.h"
#include "Client/TasksClient.h"

namespace Vontarel::ViewModels {
namespace {

/// Stamps the record and saves it; puts back what the stamp wrote when nothing kept it. Another save may change
/// the record while this one is on the wire: only the stamp's own fields that still hold its values go back.
template <typename Record>
Async<SaveVerdict> SaveStampAsync(std::shared_ptr<Record> record, std::function<void(Record&)> stamp,
                                  SaveRecord<Record> save, QString failureLog)
{
    const Record before = *record;
    stamp(*record);
    FieldSave<Record> saving(record, before);
    const SaveVerdict verdict = co_await RunSaveAsync([save, record] { return save(record); }, failureLog);
    if (verdict == SaveVerdict::Kept || verdict == SaveVerdict::Queued)
        saving.Kept();
    else
        saving.PutBack();
    co_return verdict;
}

} // namespace

Async<SaveVerdict> StampTaskAsync(Client::IVontarelClient* client, std::shared_ptr<Models::Task> task,
                                  std::shared_ptr<Models::ApplicationUser> user, QString failureLog)
{
    return SaveStampAsync<Models::Task>(
        std::move(task),
        [user](Models::Task& stamped) {
            stamped.LastEdit = Models::DateTime::UtcNow();
            stamped.LastEditById = user ? user->Id : QString();
            stamped.LastEditByEmail = user ? user->Email : QString();
        },
        [client](std::shared_ptr<Models::Task> stamped) { return client->Tasks().UpdateAsync(stamped, false); },
        std::move(failureLog));
}

Async<SaveVerdict> StampIssueAsync(Client::IVontarelClient* client, std::shared_ptr<Models::Issue> issue,
                                   std::shared_ptr<Models::ApplicationUser> user, QString failureLog)
{
    return SaveStampAsync<Models::Issue>(
        std::move(issue),
        [user](Models::Issue& stamped) {
            const auto now = Models::DateTime::UtcNow();
            if (user->CompanyModelId == stamped.AssignedToCompanyId) {
                stamped.LastRespondentEdit = now;
                stamped.LastRespondentEditById = user->Id;
                stamped.LastRespondentEditByEmail = user->Email;
            } else {
                stamped.LastOwnerEdit = now;
                stamped.LastOwnerEditById = user->Id;
                stamped.LastOwnerEditByEmail = user->Email;
            }
        },
        [client](std::shared_ptr<Models::Issue> stamped) { return client->Issues().UpdateAsync(stamped, false); },
        std::move(failureLog));
}

} // namespace Vontarel::ViewModels
