/*
 * Stamps notes and hands them to WriteAsync, for an update directly and for a new note through
 * AddNote. Each add method first runs CheckNew on the id field of its kind of parent, then passes
 * that same field on with the matching action. The order matters, because AddNote makes no check
 * of its own.
 */
#include "Client/NotesClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {
namespace {

using Models::Note;

// Shared by updates and additions, so both name the same links; ProjectId is not among them.
const QList<IdLink<Note>> Parents = {{RecordKind::Issue, &Note::IssueId}, {RecordKind::Task, &Note::TaskId}};

// The stored record plays no part here: whatever it held, this edit counts as the last one.
void StampEdit(Note& note, Stamper& stamper, const StoredRecord&)
{
    stamper.Stamp(note.LastEdit, note.LastEditById, note.LastEditByEmail);
}

// The created note receives the parents that the sent one names, and the sent note receives the
// new id, so both describe one note afterwards.
void Adopt(Note& sent, Note& created)
{
    created.IssueId = sent.IssueId;
    created.ProjectId = sent.ProjectId;
    created.TaskId = sent.TaskId;
    sent.Id = created.Id;
}

// The null test has to precede the read through `parent`. A parent id of 0 or -1 raises
// ArgumentError under the name in `parameter`, while 1 passes; whether that parent exists is not
// tested.
void CheckNew(const std::shared_ptr<Note>& newNote, int Note::* parent, const char* parameter, const char* message)
{
    if (!newNote)
        throw ArgumentError("newNote", "Cannot create with a null note.");
    if ((*newNote).*parent < 1)
        throw ArgumentError(parameter, message);
}

} // namespace

NotesClient::NotesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                         HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::NotesApi, localService, http)
{
}

Async<bool> NotesClient::UpdateAsync(std::shared_ptr<Note> editNote, bool syncing)
{
    if (!editNote)
        throw ArgumentError("editNote", "Cannot edit a null note.");
    co_return co_await WriteAsync<Note, bool>({
        .Items = {editNote},
        .Syncing = syncing,
        .Own = IdLink<Note>{RecordKind::Note, &Note::Id},
        .Links = Parents,
        .Stamp = &StampEdit,
        .Send = PutRecord<Note>("{0}/{1}"),
        .Store = StoreWith(&ILocalService::UpdateNoteAsync),
        .FailureText = "Error updating a note.",
    });
}

Async<std::shared_ptr<Note>> NotesClient::AddToProjectAsync(std::shared_ptr<Note> newNote, bool syncing)
{
    CheckNew(newNote, &Note::ProjectId, "ProjectId", "Invalid project id.");
    co_return co_await AddNote(newNote, "AddToProject", &Note::ProjectId, syncing);
}

Async<std::shared_ptr<Note>> NotesClient::AddToIssueAsync(std::shared_ptr<Note> newNote, bool syncing)
{
    CheckNew(newNote, &Note::IssueId, "IssueId", "Invalid issue id.");
    co_return co_await AddNote(newNote, "AddToIssue", &Note::IssueId, syncing);
}

Async<std::shared_ptr<Note>> NotesClient::AddToTaskAsync(std::shared_ptr<Note> newNote, bool syncing)
{
    CheckNew(newNote, &Note::TaskId, "TaskId", "Invalid task id.");
    co_return co_await AddNote(newNote, "AddToTask", &Note::TaskId, syncing);
}

Async<std::shared_ptr<Note>> NotesClient::AddNote(std::shared_ptr<Note> newNote, QString action, int Note::* parent,
                                                  bool syncing)
{
    co_return co_await WriteAsync<Note, std::shared_ptr<Note>>({
        .Items = {newNote},
        .Syncing = syncing,
        .Links = Parents,
        .Stamp = &StampEntry<Note>,
        .Send = PostRecord(action, parent, &Adopt),
        .Store = StoreWith(&ILocalService::AddNoteAsync),
        .FailureText = "Error adding a new note.",
    });
}

} // namespace Vontarel::Client
