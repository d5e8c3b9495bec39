#pragma once

#include "Client/ILocalService.h"
#include "Models/DateTime.h"
#include "Models/Records.h"

#include <functional>

namespace Vontarel::Client {

/// Writes who did something and when: the signed-in user and the current time in UTC.
///
/// A stamp that must not replace what a record already says (a completion stamped by an earlier edit, or an entry
/// that the synchronisation pass sends on behalf of the user who made it offline) fills only the fields that are
/// empty. The user is read only when a field is written; with nobody signed in that raises the not-authorised
/// error, before anything was sent or stored.
class Stamper
{
public:
    using UserSource = std::function<std::shared_ptr<Models::ApplicationUser>()>;

    Stamper(UserSource user, bool onlyEmpty);

    /// Returns the time written, none where the record's own was kept.
    std::optional<Models::DateTime> Stamp(Models::DateTime& when, QString& byId, QString& byEmail,
                                          bool keepWhatIsSet = false);
    std::optional<Models::DateTime> Stamp(std::optional<Models::DateTime>& when, QString& byId, QString& byEmail,
                                          bool keepWhatIsSet = false);
    /// Stamps with `at`, the time another stamp of the same edit wrote, where two fields must read as one moment.
    void StampAt(Models::DateTime at, std::optional<Models::DateTime>& when, QString& byId, QString& byEmail);

    /// The signed-in user's id.
    const QString& UserId() { return User().Id; }

private:
    std::optional<Models::DateTime> When(bool isSet, bool keepWhatIsSet, std::optional<Models::DateTime> at);
    void Who(QString& byId, QString& byEmail, bool onlyEmpty);
    const Models::ApplicationUser& User();

    UserSource _userSource;
    std::shared_ptr<Models::ApplicationUser> _user;
    bool _onlyEmpty;
};

/// Who entered a new record, and when.
template <typename Record>
void StampEntry(Record& record, Stamper& stamper, const StoredRecord&)
{
    stamper.Stamp(record.EnteredDate, record.EnteredById, record.EnteredByEmail);
}

/// Who completed a system or a part, and when. A completion belongs to the edit that completed it: editing a
/// complete record later keeps it.
template <typename Record, SystemStatus Record::* Status>
void StampCompletion(Record& record, Stamper& stamper, const StoredRecord& stored)
{
    if (record.*Status == SystemStatus::Complete)
        stamper.Stamp(record.DateCompleted, record.CompletedById, record.CompletedByEmail,
                      stored.Status == static_cast<int>(SystemStatus::Complete));
}

} // namespace Vontarel::Client
