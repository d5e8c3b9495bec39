/*
 * Puts the who and when on issues and describes each write to WriteAsync: the record, its stamp
 * function, how to send it, how to store it and the text for a failure. An update describes its
 * own write; the four ways to add an issue each pick a parent route and meet in AddIssueAsync. A
 * stamp function gets the issue, a Stamper and the stored record, and changes the issue in place.
 */
#include "Client/IssuesClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {
namespace {

using Models::Issue;

// Who closed an issue, and when, belongs to the edit that closed it; the owner's last edit is every edit's. The
// edit that closes it is one moment: its closing and the owner's last edit read alike.
void StampOwner(Issue& issue, Stamper& stamper, bool keepClosing)
{
    // Holds a time only when this edit wrote the closing. With a stamper that overwrites, an issue
    // closed at 10:00 gets 10:00 as DateClosed and, through StampAt, as LastOwnerEdit. Edited
    // again at 11:00 while still closed, it keeps DateClosed, `closed` stays empty and
    // LastOwnerEdit becomes 11:00.
    std::optional<Models::DateTime> closed;
    if (issue.IssueOwnerStatus == IssueStatusEnum::Closed) {
        closed = stamper.Stamp(issue.DateClosed, issue.ClosedById, issue.ClosedByEmail, keepClosing);
    } else {
        // An issue that is not closed carries no closing, so reopening drops the old one and a
        // later closing is stamped afresh.
        issue.ClosedById = QString();
        issue.ClosedByEmail = QString();
        issue.DateClosed.reset();
    }
    if (closed)
        stamper.StampAt(*closed, issue.LastOwnerEdit, issue.LastOwnerEditById, issue.LastOwnerEditByEmail);
    else
        stamper.Stamp(issue.LastOwnerEdit, issue.LastOwnerEditById, issue.LastOwnerEditByEmail);
}

void StampEdit(Issue& issue, Stamper& stamper, const StoredRecord& stored)
{
    // The stored status tells whether the issue was closed before this edit; the issue in hand
    // already shows the new status.
    StampOwner(issue, stamper, stored.Status == static_cast<int>(IssueStatusEnum::Closed));
    // The empty check comes first, so an unassigned issue cannot match a user whose id is empty.
    if (!issue.AssignedToIndividualId.isEmpty() && issue.AssignedToIndividualId == stamper.UserId())
        stamper.Stamp(issue.LastRespondentEdit, issue.LastRespondentEditById, issue.LastRespondentEditByEmail);
}

// A new issue may be closed from the start; it then also gets its closing and its owner's edit,
// which an open one is left without.
void StampNew(Issue& issue, Stamper& stamper, const StoredRecord& stored)
{
    StampEntry(issue, stamper, stored);
    if (issue.IssueOwnerStatus == IssueStatusEnum::Closed) {
        stamper.Stamp(issue.DateClosed, issue.ClosedById, issue.ClosedByEmail);
        stamper.Stamp(issue.LastOwnerEdit, issue.LastOwnerEditById, issue.LastOwnerEditByEmail);
    }
}

// The parents go from the sent issue onto the created one, and the new identity comes back. Sent
// with Id 0 and ProjectId 7, created with Id 52: both end with Id 52 and ProjectId 7.
void Adopt(Issue& sent, Issue& created)
{
    created.SubSystemId = sent.SubSystemId;
    created.ProjectId = sent.ProjectId;
    created.SystemId = sent.SystemId;
    created.TaskId = sent.TaskId;
    sent.Id = created.Id;
    sent.IssueIdentifier = created.IssueIdentifier;
}

// A route binds the field that holds the parent's id to the action posted to, and to the argument
// name and message for a bad id. Field and action must belong together, or the id of one kind of
// parent would go to the action of another.
const ParentRoute<Issue> ToProject{&Issue::ProjectId, "AddToProject", "projectId", "Invalid ProjectId."};
const ParentRoute<Issue> ToSystem{&Issue::SystemId, "AddToSystem", "systemId", "Invalid SystemId."};
const ParentRoute<Issue> ToSubSystem{&Issue::SubSystemId, "AddToSubSystem", "subSystemId", "Invalid SubSystemId."};
const ParentRoute<Issue> ToTask{&Issue::TaskId, "AddToTask", "taskId", "Invalid TaskId."};

} // namespace

IssuesClient::IssuesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config,
                           ILocalService& localService, HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::IssuesApi, localService, http)
{
}

Async<bool> IssuesClient::UpdateAsync(std::shared_ptr<Issue> editIssue, bool syncing)
{
    if (!editIssue)
        throw ArgumentError("editIssue", "Cannot edit a null issue.");
    co_return co_await WriteAsync<Issue, bool>({
        .Items = {editIssue},
        .Syncing = syncing,
        .Own = IdLink<Issue>{RecordKind::Issue, &Issue::Id},
        .Links = {{RecordKind::Task, &Issue::TaskId}},
        .Stamp = &StampEdit,
        .Send = PutRecord<Issue>("{0}/{1}"),
        .Store = StoreWith(&ILocalService::UpdateIssueAsync),
        .FailureText = "Error updating an issue.",
    });
}

Async<std::shared_ptr<Issue>> IssuesClient::AddToProjectAsync(std::shared_ptr<Issue> newIssue, int projectId,
                                                              bool syncing)
{
    return AddIssueAsync(std::move(newIssue), projectId, ToProject, syncing);
}

Async<std::shared_ptr<Issue>> IssuesClient::AddToSystemAsync(std::shared_ptr<Issue> newIssue, int systemId,
                                                             bool syncing)
{
    return AddIssueAsync(std::move(newIssue), systemId, ToSystem, syncing);
}

Async<std::shared_ptr<Issue>> IssuesClient::AddToSubSystemAsync(std::shared_ptr<Issue> newIssue, int subSystemId,
                                                                bool syncing)
{
    return AddIssueAsync(std::move(newIssue), subSystemId, ToSubSystem, syncing);
}

Async<std::shared_ptr<Issue>> IssuesClient::AddToTaskAsync(std::shared_ptr<Issue> newIssue, int taskId, bool syncing,
                                                           std::optional<int> subSystemId, std::optional<int> projectId,
                                                           std::optional<int> systemId)
{
    // Has to come first, because the lines below dereference newIssue. AddIssueAsync calls it
    // again with the same task id.
    PlaceUnder(newIssue.get(), "newIssue", "Cannot create with a null issue.", taskId, ToTask);
    if (!subSystemId && !projectId && !systemId)
        throw Error("A parent id for the task must be supplied.");
    // A parent that was not given becomes 0 and replaces what the issue held: with only
    // subSystemId 12, the issue ends with SubSystemId 12, ProjectId 0 and SystemId 0.
    newIssue->SubSystemId = subSystemId.value_or(0);
    newIssue->ProjectId = projectId.value_or(0);
    newIssue->SystemId = systemId.value_or(0);
    co_return co_await AddIssueAsync(newIssue, taskId, ToTask, syncing);
}

// The pointer and the route are taken by value, so the coroutine keeps its own copies while the
// write is awaited.
Async<std::shared_ptr<Issue>> IssuesClient::AddIssueAsync(std::shared_ptr<Issue> newIssue, int parentId,
                                                          ParentRoute<Issue> route, bool syncing)
{
    PlaceUnder(newIssue.get(), "newIssue", "Cannot create with a null issue.", parentId, route);
    co_return co_await WriteAsync<Issue, std::shared_ptr<Issue>>({
        .Items = {newIssue},
        .Syncing = syncing,
        .Links = {{RecordKind::Task, &Issue::TaskId}},
        .Stamp = &StampNew,
        .StampWhenSyncing = true,
        .Send = PostRecord(route.Action, route.Member, &Adopt),
        .Store = StoreWith(&ILocalService::AddIssueAsync),
        .FailureText = "Error adding a new issue.",
    });
}

Async<std::shared_ptr<Issue>> IssuesClient::GetByIdAsync(int id)
{
    return LocalService().GetIssueByIdAsync(id);
}

} // namespace Vontarel::Client
