/*
 * Collects a note's text and turns a save into a set of steps that the base form's CreateAsync
 * carries out. SaveFormAsync first checks the text and the signed-in user, then fills the note and
 * passes on functions for creating it, stamping its parent and aiming the attachments. Those
 * functions work on copies of the screen context and the parent, or on a pointer to the client,
 * and do not touch the view model.
 */
#include "ViewModels/Notes/AddNoteViewModel.h"

#include "Client/IssuesClient.h"
#include "Client/NotesClient.h"
#include "Client/TasksClient.h"
#include "Core/Text.h"
#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Shared/Stamps.h"

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Resx::AppResources;

namespace {

// Checks while building, so a missing record throws from the constructor's initialiser list and no
// half-made form exists. Without records there is no project to give, and CheckPresent judges the
// parent in that state.
NoteParent MakeParent(const std::shared_ptr<ProjectRecords>& records, ParentEntityType type,
                      std::shared_ptr<Models::Issue> issue, std::shared_ptr<Models::Task> task)
{
    NoteParent parent{type, records ? records->Project() : nullptr, std::move(issue), std::move(task)};
    parent.CheckPresent();
    return parent;
}

/// What the attachments' log lines name: "Issue 12".
AttachmentOwner OwnerOf(const NoteParent& parent)
{
    return {parent.Type, parent.Id()};
}

} // namespace

// The parent is built twice because the base class needs its owner before the members exist. The
// first call therefore copies the issue and the task, and the second may move them. The second
// also reads _records, which works because that member is declared, and so initialised, before
// _parent.
AddNoteViewModel::AddNoteViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                   ParentEntityType parentType, std::shared_ptr<Models::Issue> issue,
                                   std::shared_ptr<Models::Task> task, QObject* parent)
    : CreateFormViewModel(screen, OwnerOf(MakeParent(records, parentType, issue, task)), parent)
    , _records(std::move(records))
    , _parent(MakeParent(_records, parentType, std::move(issue), std::move(task)))
{
    SetNavBarTitle(AppResources::TitleAddNote());
}

AddNoteViewModel::~AddNoteViewModel() = default;

void AddNoteViewModel::SetNoteText(const QString& text)
{
    // Stops here for an unchanged text so that a bound editor writing the same value back does not
    // set off another signal.
    if (IsSameText(text, _noteText))
        return;
    _noteText = text;
    emit noteTextChanged();
}

QString AddNoteViewModel::CancelLog() const
{
    return QString("Cancel new note clicked on %1 %2.").arg(_parent.TypeName()).arg(ParentId());
}

Async<std::shared_ptr<Models::Note>> AddNoteViewModel::CreateNoteAsync(Client::IVontarelClient* client,
                                                                       NoteParent parent,
                                                                       std::shared_ptr<Models::Note> note)
{
    // Sets the one parent id that fits the type and leaves the note's other parent ids as they
    // were.
    switch (parent.Type) {
    case ParentEntityType::Issue:
        note->IssueId = parent.Issue->Id;
        co_return co_await client->Notes().AddToIssueAsync(note, false);
    case ParentEntityType::Project:
        note->ProjectId = parent.Project->Id;
        co_return co_await client->Notes().AddToProjectAsync(note, false);
    case ParentEntityType::Task:
        note->TaskId = parent.Task->Id;
        co_return co_await client->Notes().AddToTaskAsync(note, false);
    default:
        // A type without notes that got past the constructor fails here, when the note is being
        // created.
        throw Error("Unrecognized type for note creation.");
    }
}

Async<SaveVerdict> AddNoteViewModel::StampParentAsync(ScreenContext screen, NoteParent parent)
{
    const QString failureLog = "Error stamping the parent of a new record.";
    if (parent.Type == ParentEntityType::Issue) {
        const SaveVerdict verdict = co_await StampIssueAsync(&screen.Client, screen.SignIn, parent.Issue, failureLog);
        // Sent once stamping has finished, whatever its verdict, so listeners hear of the issue in
        // each case; the verdict itself goes back to the caller.
        screen.Hub.Send<Messaging::EntityUpdatedMessage, std::shared_ptr<Models::Issue>>(
            Messaging::MessageIds::IssueUpdated, parent.Issue);
        co_return verdict;
    }
    if (parent.Type == ParentEntityType::Task)
        co_return co_await StampTaskAsync(&screen.Client, screen.SignIn, parent.Task, failureLog);
    // A project is not stamped, so there is nothing that could have failed.
    co_return SaveVerdict::Kept;
}

Async<bool> AddNoteViewModel::SaveFormAsync()
{
    const ScreenContext screen = _screen;
    // Comes before the log line and the user check, so a blank note leaves no trace of a save.
    // False is returned and the form's text stays as typed.
    if (IsBlank(_noteText)) {
        co_await screen.Dialogs.ShowMessageAsync(AppResources::ErrorNoteTextRequired(), AppResources::TitleError());
        co_return false;
    }
    Logger::Info("Save new note clicked on {0} {1}.", _parent.TypeName(), ParentId());

    const auto user = screen.SignIn.GetUserInfo();
    if (!user) {
        co_await screen.Prompt.NotAuthorizedAsync();
        co_return false;
    }
    auto note = std::make_shared<Models::Note>();
    note->NoteText = _noteText;
    note->EnteredById = user->Id;
    note->EnteredByEmail = user->Email;
    note->EnteredDate = Models::DateTime::UtcNow();

    // Copied once so that creating and stamping act on the same parent.
    const NoteParent parent = _parent;
    // The project is present for issue and task parents too whenever the records have one;
    // otherwise the company id is 0.
    const int companyId = parent.Project ? parent.Project->CompanyModelId : 0;
    CreateSteps<Models::Note> steps;
    steps.EntityWord = AppResources::EntityNote();
    steps.Item = note;
    steps.Create = [client = &screen.Client, parent](std::shared_ptr<Models::Note> item) {
        return CreateNoteAsync(client, parent, std::move(item));
    };
    steps.StampParent = [screen, parent] { return StampParentAsync(screen, parent); };
    // A function rather than a ready target, because the upload needs the id of the note that
    // creation returned, which is not known yet.
    steps.AttachTo = [companyId](const Models::Note& created) {
        return Attachments::UploadTarget{ParentEntityType::Note, created.Id, companyId};
    };
    steps.Files = &Models::Note::Files;
    steps.Added = Messaging::MessageIds::NoteAdded;
    steps.CreateFailureLog = "Error creating note.";
    steps.CreateError = AppResources::ErrorCreatingNote();
    steps.UploadFailure = AppResources::LabelNoteFileUploadError();
    co_return co_await CreateAsync(std::move(steps));
}

} // namespace Vontarel::ViewModels
