/*
 * Writes a last-edit stamp into a shared record, saves the record and takes the stamp off again if
 * the save came to nothing. The two public functions differ only in the fields they stamp and the
 * client they save through; both hand these steps as lambdas to one template, which fixes the
 * order: copy, stamp, save, then keep or put back.
 */
#include "ViewModels/Shared/Stamps.h"

#include "Client/IssuesClient.h"
#include "Client/TasksClient.h"

namespace Vontarel::ViewModels {
namespace {

/// Stamps the record as `user`'s and saves it; puts back what the stamp wrote when nothing kept it. Another save may
/// change the record while this one is on the wire: only the stamp's own fields that still hold its values go back.
template <typename Record>
Async<SaveVerdict> SaveStampAsync(std::shared_ptr<Record> record, std::shared_ptr<Models::ApplicationUser> user,
                                  std::function<void(Record&, const Models::ApplicationUser&)> stamp,
                                  SaveRecord<Record> save, QString failureLog)
{
    if (!user)
        co_return SaveVerdict::RefusedStoringNothing;
    // Copied before the stamp writes, because the shared record is changed in place and its old
    // values would otherwise be lost.
    const Record before = *record;
    stamp(*record, *user);
    // Set up between the stamp and the wait: here the record differs from `before` by the stamp
    // alone, while after the wait other edits may be mixed in.
    FieldSave<Record> saving(record, before);
    const SaveVerdict verdict = co_await RunSaveAsync([save, record] { return save(record); }, failureLog);
    // A queued save keeps its stamp, although Refused() is true for that verdict too: the sign-in
    // is reported, but the change is still waiting to go out.
    if (verdict == SaveVerdict::Kept || verdict == SaveVerdict::Queued)
        saving.Kept();
    else
        saving.PutBack();
    co_return verdict;
}

} // namespace

Async<SaveVerdict> StampTaskAsync(Client::IVontarelClient* client, const App::SignInState& signIn,
                                  std::shared_ptr<Models::Task> task, QString failureLog)
{
    // The user is read during the call, so a later change of sign-in does not alter whose stamp
    // this is. `client` is captured as a bare pointer and has to live until the save has ended.
    return SaveStampAsync<Models::Task>(
        std::move(task), signIn.GetUserInfo(),
        [](Models::Task& stamped, const Models::ApplicationUser& user) {
            stamped.LastEdit = Models::DateTime::UtcNow();
            stamped.LastEditById = user.Id;
            stamped.LastEditByEmail = user.Email;
        },
        [client](std::shared_ptr<Models::Task> stamped) { return client->Tasks().UpdateAsync(stamped, false); },
        std::move(failureLog));
}

Async<SaveVerdict> StampIssueAsync(Client::IVontarelClient* client, const App::SignInState& signIn,
                                   std::shared_ptr<Models::Issue> issue, QString failureLog)
{
    return SaveStampAsync<Models::Issue>(
        std::move(issue), signIn.GetUserInfo(),
        [](Models::Issue& stamped, const Models::ApplicationUser& user) {
            const auto now = Models::DateTime::UtcNow();
            // With an issue assigned to company 7, a user of company 7 writes the three respondent
            // fields and a user of company 3 the three owner fields; the other side's stamp stays
            // as it was.
            if (user.CompanyModelId == stamped.AssignedToCompanyId) {
                stamped.LastRespondentEdit = now;
                stamped.LastRespondentEditById = user.Id;
                stamped.LastRespondentEditByEmail = user.Email;
            } else {
                stamped.LastOwnerEdit = now;
                stamped.LastOwnerEditById = user.Id;
                stamped.LastOwnerEditByEmail = user.Email;
            }
        },
        [client](std::shared_ptr<Models::Issue> stamped) { return client->Issues().UpdateAsync(stamped, false); },
        std::move(failureLog));
}

} // namespace Vontarel::ViewModels
