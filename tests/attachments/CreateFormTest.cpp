// The save that every create form shares, through a small form that adds a note to the demo project's first
// issue with the real clients, against the development server.

#include "App/Folders.h"
#include "App/StoreHost.h"
#include "Client/IssuesClient.h"
#include "Client/NotesClient.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Pictures.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Files/CreateFormViewModel.h"
#include "ViewModels/Shared/Stamps.h"
#include "support/Printers.h"

#include <QDir>

namespace Vontarel::Testing {
namespace {

using namespace Messaging;
using Converters::ParentEntityType;
using Models::Issue;
using Models::Note;
using Resx::AppResources;
using ViewModels::CreateSteps;
using ViewModels::ScreenContext;

// Serves as the form's StampParent step. The context and the issue are taken by value, so the
// coroutine's frame keeps its own copies while it is suspended. IssueUpdated is sent whatever the
// verdict, and before the verdict goes back to the save.
Async<ViewModels::SaveVerdict> StampAsync(ScreenContext screen, std::shared_ptr<Issue> issue)
{
    const auto verdict = co_await ViewModels::StampIssueAsync(&screen.Client, screen.SignIn, issue,
                                                              "Error stamping the parent of a new record.");
    screen.Hub.Send<EntityUpdatedMessage, std::shared_ptr<Issue>>(MessageIds::IssueUpdated, issue);
    co_return verdict;
}

/// A new note on an issue, as small as a form can be.
class NoteForm : public ViewModels::CreateFormViewModel
{
public:
    // The base is built before the members, so issue->Id is read before the pointer is moved into
    // _issue. Swapping in a read of the parameter after that move would find it null.
    NoteForm(ScreenContext screen, std::shared_ptr<Issue> issue, int companyId)
        : CreateFormViewModel(screen, {ParentEntityType::Issue, issue->Id})
        , _issue(std::move(issue))
        , _companyId(companyId)
    {
    }

    QString Text = "Filter replaced.";
    int IssueId = -1; ///< the issue's own unless set

protected:
    Async<bool> SaveFormAsync() override
    {
        // Each save builds a fresh note from the fields as they stand, so a second try after a
        // failure picks up what was changed in between.
        auto note = std::make_shared<Note>();
        note->NoteText = Text;
        // Any negative value means the issue's own id. Zero is passed on as it is, which is how
        // the tests get a note that the client refuses.
        note->IssueId = IssueId < 0 ? _issue->Id : IssueId;
        // The steps below capture these copies and not the form, because the form can be destroyed
        // while the create is still waiting for its answer; ASaveOutlivesItsForm does just that.
        const ScreenContext screen = _screen;
        const int companyId = _companyId;
        co_return co_await CreateAsync(CreateSteps<Note>{
            .EntityWord = AppResources::EntityNote(),
            .Item = note,
            .Create
            = [screen](std::shared_ptr<Note> sent) { return screen.Client.Notes().AddToIssueAsync(sent, false); },
            .StampParent = [screen, issue = _issue] { return StampAsync(screen, issue); },
            .AttachTo =
                [companyId](const Note& created) {
                    // Runs with the note as created, so the attachments go to the id it got then,
                    // be it the server's or a temporary one. The note built above has no such id
                    // to offer beforehand.
                    return Attachments::UploadTarget{ParentEntityType::Note, created.Id, companyId};
                },
            .Files = &Note::Files,
            .Added = MessageIds::NoteAdded,
            .CreateFailureLog = "Error creating note.",
            .CreateError = AppResources::ErrorCreatingNote(),
            .UploadFailure = AppResources::LabelNoteFileUploadError(),
        });
    }

    QString CancelLog() const override { return Format("Cancel new note clicked on Issue {0}.", _issue->Id); }

private:
    std::shared_ptr<Issue> _issue;
    int _companyId;
};

/// What the form and the messages said, in order: "start", "end", "added", "stamped", "closed", "prompt closed".
class Events : public QObject
{
public:
    // One list for hub messages and the form's signal together, so that a test can compare the
    // order across both.
    QStringList Said;
    std::shared_ptr<Note> Added;

    // Handlers are registered with this object as their receiver. The messages come from the hub
    // and go on arriving after the form is gone, while "closed" comes from the one form passed in
    // here: a form made later is not watched.
    Events(MessageHub& hub, ViewModels::CreateFormViewModel& form)
    {
        hub.Subscribe<CompoundCreateMessage>(this, MessageIds::CompoundCreateStart, [this] { Said.append("start"); });
        hub.Subscribe<CompoundCreateMessage>(this, MessageIds::CompoundCreateEnd, [this] { Said.append("end"); });
        hub.Subscribe<DialogClosedMessage>(this, MessageIds::DialogClosed, [this] { Said.append("prompt closed"); });
        hub.Subscribe<EntityAddedMessage, std::shared_ptr<Note>>(this, MessageIds::NoteAdded,
                                                                 [this](const std::shared_ptr<Note>& note) {
                                                                     Said.append("added");
                                                                     // Keeps the announced note itself, so a test can
                                                                     // look at its id and its files even when the form no
                                                                     // longer exists.
                                                                     Added = note;
                                                                 });
        hub.Subscribe<EntityUpdatedMessage, std::shared_ptr<Issue>>(this, MessageIds::IssueUpdated,
                                                                    [this](const auto&) { Said.append("stamped"); });
        connect(&form, &ViewModels::CreateFormViewModel::closeRequested, this, [this] { Said.append("closed"); });
    }

    int Count(const QString& event) const { return int(Said.count(event)); }
};

// Members are destroyed in reverse order: first the events, then the form, then the issue, and
// after them the services of the base fixture that the form was built on.
class CreateFormTest : public ProjectsTest
{
protected:
    std::shared_ptr<Issue> issue;
    std::unique_ptr<NoteForm> form;
    std::unique_ptr<Events> events;

    CreateFormTest()
    {
        // Open has to come first, since the project's records and the context are read right after
        // it. The events come last because they connect to the finished form.
        Open();
        issue = records->Project()->Issues->first();
        form = std::make_unique<NoteForm>(Screen(), issue, records->Project()->CompanyModelId);
        events = std::make_unique<Events>(context->Hub(), *form);
    }

    // Queues one scripted pick and lets the form take it at once. The await matters: when this
    // returns, the copy has been made and its row can be saved.
    void Attach(const QString& name, const QByteArray& content)
    {
        devices.Picks.push_back(App::SelectedImage{content, name});
        Await(form->Attachments()->SelectFileAsync());
    }
    QString Copy(const QString& name) const { return QDir(App::Folders::Data()).filePath(name); }
    // Lists just the three kinds of file the tests attach, so other files in the data folder do
    // not disturb a comparison. The names come back sorted.
    QStringList Copies() const
    {
        return QDir(App::Folders::Data()).entryList({"*.jpg", "*.pdf", "*.png"}, QDir::Files);
    }
    // Gives the bodies of the posts that create a note. Uploads are posts as well or may become
    // so, hence the filter on the path; the size of the list tells how often the note itself was
    // sent.
    QStringList NotesSent() const
    {
        QStringList texts;
        for (const auto request : Requests("POST", "")) {
            const QJsonObject object = request.toObject();
            if (object["path"].toString().contains("/notes/AddToIssue/"))
                texts.append(object["body"].toString());
        }
        return texts;
    }
};

TEST_F(CreateFormTest, CreatesTheRecordThenUploadsEachAttachmentAndAnnouncesItWithItsFiles)
{
    const QByteArray photo = PaddedTo(DrawJpeg({3000, 2000}), 500'001);
    Attach("photo.jpg", photo);
    Attach("plan.pdf", QByteArray(2000, 'p'));
    form->save();
    // save() gives nothing to await, so the test waits for the last event, the close, before it
    // looks at the results.
    ASSERT_TRUE(WaitUntil([&] { return events->Count("closed"); }));

    // The parent is stamped once the note exists and before the uploads begin; "start" and "end"
    // bracket those uploads. The announcement follows "end", so that the note it carries already
    // lists its files.
    EXPECT_EQ(events->Said, QStringList({"stamped", "start", "end", "added", "closed"}));
    ASSERT_TRUE(events->Added);
    EXPECT_GT(events->Added->Id, 0);
    // Temporary ids start at 1,000,000,000, as the offline test below expects, so a smaller one
    // comes from the server.
    EXPECT_LT(events->Added->Id, 1'000'000'000) << "the server took it";
    ASSERT_TRUE(events->Added->Files);
    QStringList names;
    for (const auto& file : *events->Added->Files)
        names.append(file->FileName);
    EXPECT_EQ(names, QStringList({"photo.jpg", "plan.pdf"}));
    EXPECT_TRUE(events->Added->Files->first()->HasLowResVersion);
    // The file must refer to the id the note was given on creation.
    EXPECT_EQ(events->Added->Files->first()->NoteId, events->Added->Id);

    // One stamp for the whole save, however many attachments went with it: two here.
    EXPECT_EQ(Requests("PUT", "/issues/" + QString::number(issue->Id)).size(), 1);
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_FALSE(form->Saving());
    EXPECT_EQ(Copies(), QStringList()) << "the server holds them all";
    // An uploaded row stops being new. That flag is still set after a failed create, where the
    // next save has to send the file.
    EXPECT_FALSE(form->Attachments()->Rows().first()->IsNew());

    // Done, the form neither saves nor cancels again.
    form->save();
    form->cancel();
    EXPECT_EQ(NotesSent().size(), 1);
    EXPECT_EQ(events->Count("closed"), 1);
}

TEST_F(CreateFormTest, ACreateThatNobodyTookLeavesTheFormOpenAndStampsNothing)
{
    Attach("photo.jpg", DrawJpeg({800, 600}));
    form->IssueId = 0; // a record the client refuses before it sends or stores anything
    // Noted before the save, so that the check further down can tell whether the issue was touched
    // in memory, apart from any request.
    const auto stamped = issue->LastOwnerEdit;
    // Drops the requests made while the fixture opened the project, so that the count of PUTs
    // below speaks for this save alone.
    server.ClearRequests();
    Await(form->SaveAsync());

    EXPECT_EQ(dialogs.Messages, QStringList(AppResources::ErrorCreatingNote()));
    EXPECT_TRUE(log.Contains("Error creating note."));
    EXPECT_EQ(events->Said, QStringList()) << "no stamp, no compound pair, no announcement, no close";
    EXPECT_EQ(issue->LastOwnerEdit, stamped);
    EXPECT_EQ(Requests("PUT", "/issues/" + QString::number(issue->Id)).size(), 0);
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_FALSE(form->Saving());
    // The copy and its new row must both survive the failure: without them the second save would
    // create the note but lose its photo.
    EXPECT_EQ(Copies(), QStringList({"photo.jpg"}));
    EXPECT_TRUE(form->Attachments()->Rows().first()->IsNew());

    // The input is still there: the next save goes through.
    form->IssueId = -1;
    // With -1 the note takes the issue's own id again, and the same form, text and attachment go
    // through the full sequence.
    Await(form->SaveAsync());
    EXPECT_EQ(events->Said, QStringList({"stamped", "start", "end", "added", "closed"}));
    EXPECT_EQ(events->Added->NoteText, "Filter replaced.");
}

TEST_F(CreateFormTest, AnAttachmentThatWasNeitherUploadedNorQueuedIsReported)
{
    Attach("a.jpg", DrawJpeg({200, 100}));
    // The good file sits between two bad ones, which shows that a failed upload neither stops the
    // later ones nor undoes the earlier.
    Attach("b.pdf", "plan");
    Attach("c.jpg", DrawJpeg({200, 100}));
    // Deleted from outside the app before the save: there is nothing to send, nor to queue.
    QFile::remove(Copy("a.jpg"));
    QFile::remove(Copy("c.jpg"));
    Await(form->SaveAsync());

    // One message for the whole save, with each failed name on a line of its own, and not one
    // message per file.
    EXPECT_EQ(dialogs.Messages, QStringList(Format(AppResources::LabelNoteFileUploadError(), "\na.jpg\nc.jpg")));
    EXPECT_EQ(dialogs.Captions, QStringList(AppResources::TitleUploadError() + '\n' + AppResources::ButtonClose()));
    ASSERT_TRUE(events->Added);
    // The announced note lists the file that arrived and leaves out the two that did not.
    ASSERT_EQ(events->Added->Files->size(), 1);
    EXPECT_EQ(events->Added->Files->first()->FileName, "b.pdf");
    EXPECT_EQ(events->Count("start"), 1);
    EXPECT_EQ(events->Count("end"), 1);
    EXPECT_EQ(events->Count("closed"), 1) << "the note exists: the form is done";
    EXPECT_TRUE(log.Contains("Error uploading a.jpg"));
}

TEST_F(CreateFormTest, SaveAndCancelWaitWhileASaveRuns)
{
    Attach("photo.jpg", DrawJpeg({800, 600}));
    // The server keeps the create unanswered until Release, which holds the form in the middle of
    // its save for as long as the test needs.
    server.AddFault({"POST", "/api/notes/AddToIssue/*", Fault::Hang});
    form->save();
    // Waits until the request has reached the server; before that the calls below would not be
    // sure to meet a running save.
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 1; }));
    EXPECT_TRUE(form->Saving());
    EXPECT_EQ(dialogs.BusyOpen, 1);
    // A second save would create a second note, a cancel would delete the copies, and a removal
    // would take away a file that the save is about to upload. None of the three may have an
    // effect now.
    form->save();
    form->cancel();
    form->Attachments()->remove(0);
    EXPECT_TRUE(QFile::exists(Copy("photo.jpg")));
    // Nothing has been said yet, not even "stamped": the stamp waits for the create to be
    // answered.
    EXPECT_EQ(events->Said, QStringList());

    server.Release();
    ASSERT_TRUE(WaitUntil([&] { return events->Count("closed"); }));
    // The second save() was dropped and not put off until the first had ended.
    EXPECT_EQ(NotesSent().size(), 1);
    EXPECT_EQ(events->Said, QStringList({"stamped", "start", "end", "added", "closed"}));
    EXPECT_EQ(dialogs.BusyOpen, 0);
}

TEST_F(CreateFormTest, ASaveOutlivesItsForm)
{
    Attach("photo.jpg", PaddedTo(DrawJpeg({3000, 2000}), 600'000));
    server.AddFault({"POST", "/api/notes/AddToIssue/*", Fault::Hang});
    form->save();
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 1; }));
    // Destroys the form while its coroutine is suspended on the hanging request. From here on the
    // save can use just what it copied or shares.
    form.reset();
    server.Release();

    ASSERT_TRUE(WaitUntil([&] { return events->Count("end") == 1; }));
    // The sequence is the usual one without "closed", which is the signal of a form that is no
    // longer there.
    EXPECT_EQ(events->Said, QStringList({"stamped", "start", "end", "added"}));
    ASSERT_TRUE(events->Added);
    ASSERT_EQ(events->Added->Files->size(), 1);
    EXPECT_TRUE(events->Added->Files->first()->HasLowResVersion);
    EXPECT_EQ(dialogs.BusyOpen, 0);
    // The copies are deleted after the upload even though the form that made them has gone.
    EXPECT_EQ(Copies(), QStringList());
}

TEST_F(CreateFormTest, OfflineTheFormClosesOnceAfterItsSaveAndThePrompt)
{
    // Keeps the offline prompt open until Answer is called, so the end of the save and the end of
    // the prompt can be looked at separately.
    offlinePrompt->Hold = true;
    server.SetOffline(true);
    Attach("photo.jpg", PaddedTo(DrawJpeg({3000, 2000}), 600'000));
    Await(form->SaveAsync());

    EXPECT_EQ(offlinePrompt->Shown, 1);
    // The save has ended, yet "closed" is missing: the form stays until the prompt has been
    // answered.
    EXPECT_EQ(events->Said, QStringList({"stamped", "start", "end", "added"}));
    ASSERT_TRUE(events->Added);
    EXPECT_GE(events->Added->Id, 1'000'000'000) << "queued under a temporary id";
    ASSERT_EQ(events->Added->Files->size(), 1);
    EXPECT_TRUE(events->Added->Files->first()->HasLowResVersion);
    // Nothing has reached the server, so the files have to stay on the device for the later
    // upload.
    EXPECT_EQ(Copies(), QStringList({"photo.jpg", "photo_v2.jpg"}));

    // Another part's message of the same name closes nothing.
    struct OtherPart
    {};
    context->Hub().Send<OtherPart>(MessageIds::DialogClosed);
    offlinePrompt->Answer();
    ASSERT_TRUE(WaitUntil([&] { return events->Count("closed"); }));
    // Skips the four events checked above. Had the other part's message closed the form, "closed"
    // would stand before "prompt closed".
    EXPECT_EQ(events->Said.mid(4), QStringList({"prompt closed", "closed"}));

    // A later prompt's answer finds the form gone already.
    context->Project().SetIsOfflineShowing(false);
    // Sends the same message that closed the form a moment ago; a second "closed" would ask for
    // the form to be taken away twice.
    context->Hub().Send<DialogClosedMessage>(MessageIds::DialogClosed);
    EXPECT_EQ(events->Count("closed"), 1);
}

TEST_F(CreateFormTest, APromptAnsweredWhileTheSaveRunsClosesTheFormOnceItHasEnded)
{
    offlinePrompt->Hold = true;
    server.SetOffline(true);
    Attach("plan.pdf", "plan");
    // The user answers while the attachments go up.
    QObject answerer;
    // "start" is sent after the create and before the uploads, so the answer arrives while the
    // save still has work to do. The form must remember it and close later.
    context->Hub().Subscribe<CompoundCreateMessage>(&answerer, MessageIds::CompoundCreateStart,
                                                    [this] { offlinePrompt->Answer(); });
    Await(form->SaveAsync());
    ASSERT_TRUE(WaitUntil([&] { return events->Count("closed"); }));
    EXPECT_EQ(events->Count("closed"), 1);
    // The close comes after the announcement, although the prompt was answered before it.
    EXPECT_LT(events->Said.indexOf("added"), events->Said.indexOf("closed"));
    EXPECT_EQ(events->Count("start"), events->Count("end"));
}

TEST_F(CreateFormTest, ARefusedSignInQueuesTheRecordAndItsAttachmentsAndIsReportedOnce)
{
    Attach("a.jpg", DrawJpeg({200, 100}));
    Attach("b.jpg", DrawJpeg({200, 100}));
    // From here the server refuses the sign-in, so the note and both pictures run into the same
    // refusal, which the user is to hear of once.
    server.ExpireTokens();
    Await(form->SaveAsync());

    EXPECT_EQ(dialogs.Messages, QStringList(AppResources::LabelNotAuthorized()));
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
    EXPECT_EQ(offlinePrompt->Shown, 0) << "the device is not offline";
    ASSERT_TRUE(events->Added);
    EXPECT_EQ(events->Added->Files->size(), 2) << "queued, to go with the next synchronisation";
    EXPECT_EQ(events->Count("start"), 1);
    EXPECT_EQ(events->Count("end"), 1);
    EXPECT_EQ(events->Count("closed"), 1);
    // The queued uploads still need their files, so the copies outlive the closed form.
    EXPECT_EQ(Copies(), QStringList({"a.jpg", "b.jpg"}));
}

TEST_F(CreateFormTest, CancelDeletesTheCopiesAndClosesTheForm)
{
    Attach("a.jpg", "a");
    Attach("b.pdf", "b");
    form->cancel();
    EXPECT_EQ(Copies(), QStringList());
    EXPECT_TRUE(log.Contains(Format("Cancel new note clicked on Issue {0}.", issue->Id)));
    // No prompt and no message of a record: cancelling ends in the close alone.
    EXPECT_EQ(events->Said, QStringList({"closed"}));
}

// The back arrow takes the form away without Cancel: the copies that no record holds go with it, those of a
// record kept on the device stay for its upload.
TEST_F(CreateFormTest, AFormLeftWithoutItsRecordTakesItsCopiesAndOneWhoseRecordWasKeptLeavesThem)
{
    Attach("a.jpg", "a");
    Attach("b.pdf", "b");
    form->IssueId = 0; // a save that nobody takes leaves the form open with its copies
    Await(form->SaveAsync());
    ASSERT_EQ(Copies(), QStringList({"a.jpg", "b.pdf"}));
    // Destroying the form is what clears the folder here, as cancel() was never called and no
    // record took the files.
    form.reset();
    EXPECT_EQ(Copies(), QStringList());

    // The events still belong to the first form and do not see this one close, which is why the
    // test awaits the save itself.
    form = std::make_unique<NoteForm>(Screen(), issue, records->Project()->CompanyModelId);
    server.SetOffline(true);
    Attach("c.jpg", "c");
    Await(form->SaveAsync());
    // The note was queued on the device and its upload needs c.jpg, so this time destroying the
    // form must leave the copy alone.
    form.reset();
    EXPECT_EQ(Copies(), QStringList({"c.jpg"}));
}

} // namespace
} // namespace Vontarel::Testing
