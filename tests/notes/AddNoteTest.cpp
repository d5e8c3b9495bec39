/*
 * Drives the new-note form as a user would: the form is made for a parent, gets its text and is
 * saved, and the tests then look at the requests sent, the dialogs shown, the messages on the hub
 * and the records in memory. A save touches two things, the new note and the edit stamp of its
 * parent, and these can succeed or fail apart from each other. Most tests clear the recorded
 * requests just before saving, so that what they find belongs to that save alone.
 */
#include "App/Folders.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Notes/AddNoteViewModel.h"
#include "ViewModels/Notes/NoteListViewModel.h"
#include "support/DeviceFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Converters::ParentEntityType;
using ViewModels::AddNoteViewModel;
using ViewModels::NoteListViewModel;
namespace MessageIds = Messaging::MessageIds;

/// The new-note form's own part of the save: its check, the create under each kind of parent and the stamp of
/// the parent. The save they share with the other forms is tested with those.
class AddNoteTest : public ProjectsTest
{
protected:
    // The project is opened before each test body, which may therefore use the records at once.
    AddNoteTest() { Open(); }

    std::shared_ptr<Issue> AnIssue(bool assignedToMyCompany) const
    {
        const int mine = context->SignIn().GetUserInfo()->CompanyModelId;
        // Both sides of the comparison are truth values, so one loop serves both questions: with
        // false it finds the first issue that is not assigned to the user's company.
        for (const auto& issue : *records->Project()->Issues)
            if ((issue->AssignedToCompanyId == mine) == assignedToMyCompany)
                return issue;
        // ADD_FAILURE marks the test as failed but does not leave it, so the caller still receives
        // a null pointer and has to stop by itself.
        ADD_FAILURE() << "no such issue in the demo project";
        return nullptr;
    }

    /// The bodies of the POSTs whose path holds `part`.
    QList<QJsonObject> Posts(const QString& part) const
    {
        QList<QJsonObject> bodies;
        // The recorded body is JSON kept as text inside the request's own JSON, so it has to be
        // parsed a second time.
        for (const auto& request : Requests("POST", part))
            bodies.append(QJsonDocument::fromJson(request.toObject()["body"].toString().toUtf8()).object());
        return bodies;
    }
};

TEST_F(AddNoteTest, TheFormChecksItsParentAndTakesAnyType)
{
    struct Case
    {
        ParentEntityType Type;
        bool WithIssue;
        bool WithTask;
        QString Parameter; ///< empty where the form is made
        QString Message;
    };
    // The first two rows pass the other kind of parent, so a form that only checked whether it got
    // some parent would wrongly accept them. The note and system types need neither an issue nor a
    // task.
    const Case cases[] = {
        {ParentEntityType::Issue, false, true, "issue", "Issue may not be null if type is issue."},
        {ParentEntityType::Task, true, false, "task", "Task may not be null if type is task."},
        {ParentEntityType::Issue, true, false, "", ""},
        {ParentEntityType::Note, false, false, "", ""},
        {ParentEntityType::System, false, false, "", ""},
    };
    const auto issue = records->Project()->Issues->first();
    const auto task = records->Project()->Worklist->first();
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.Type));
        // Both outcomes are checked against the same row. If the form is made, the row must name
        // no parameter; if the constructor throws, parameter and message must match, so an
        // unexpected refusal fails as well.
        try {
            AddNoteViewModel form(Screen(), records, each.Type, each.WithIssue ? issue : nullptr,
                                  each.WithTask ? task : nullptr);
            EXPECT_TRUE(each.Parameter.isEmpty()) << "accepted";
            EXPECT_EQ(form.NavBarTitle(), "Add Note");
            // Only an issue gives the form a parent id here; for the other accepted types it stays
            // 0, even though the records exist.
            EXPECT_EQ(form.ParentId(), each.Type == ParentEntityType::Issue ? issue->Id : 0);
            EXPECT_TRUE(form.NoteText().isNull());
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.Parameter(), each.Parameter);
            EXPECT_EQ(error.Message(), each.Message);
        }
    }
}

TEST_F(AddNoteTest, ANoteNeedsItsTextAndAFormWithoutOneStaysOpen)
{
    const auto issue = AnIssue(false);
    // Null, empty and blank texts all count as no text.
    for (const QString& text : {QString(), QString(""), QString(" \r\n\t ")}) {
        AddNoteViewModel form(Screen(), records, ParentEntityType::Issue, issue, nullptr);
        QSignalSpy closed(&form, &ViewModels::CreateFormViewModel::closeRequested);
        form.SetNoteText(text);
        // The server and the dialogs outlive the round, so both are emptied; otherwise the message
        // of the round before would be counted again.
        server.ClearRequests();
        dialogs.Messages.clear();
        Await(form.SaveAsync());
        EXPECT_EQ(dialogs.Messages, QStringList{Resx::AppResources::ErrorNoteTextRequired()});
        EXPECT_TRUE(Requests("POST", "").isEmpty());
        // A refused save must not leave the busy display open over a form that the user still has
        // to fill in.
        EXPECT_EQ(dialogs.BusyOpen, 0);
        EXPECT_EQ(closed.size(), 0);
    }
}

TEST_F(AddNoteTest, AnIssueNoteIsCreatedUnderTheIssueStampsWhoseSideWroteItAndReachesTheList)
{
    // The owner's round runs first, and each round looks up an issue of its own kind, so the stamp
    // of one side cannot be mistaken for that of the other.
    for (const bool respondent : {false, true}) {
        SCOPED_TRACE(respondent ? "respondent" : "owner");
        const auto issue = AnIssue(respondent);
        ASSERT_TRUE(issue);
        // The list is made before the note exists and is not reloaded later, so the new row can
        // only come from the save.
        NoteListViewModel list(Screen(), records, ParentEntityType::Issue, issue, nullptr);
        const int rows = list.Items()->rowCount();
        int issueUpdates = 0;
        context->Hub().Subscribe<Messaging::EntityUpdatedMessage, std::shared_ptr<Issue>>(
            &list, MessageIds::IssueUpdated, [&](const std::shared_ptr<Issue>& updated) {
                EXPECT_EQ(updated, issue);
                ++issueUpdates;
            });
        // The value is copied now because the save changes this same issue object in place.
        const auto respondentBefore = issue->LastRespondentEditByEmail;

        AddNoteViewModel form(Screen(), records, ParentEntityType::Issue, issue, nullptr);
        QSignalSpy closed(&form, &ViewModels::CreateFormViewModel::closeRequested);
        // The blanks around the respondent's answer would reveal a form that trims the text before
        // sending it.
        const QString text = respondent ? "  Respondent's answer " : "Owner's question";
        form.SetNoteText(text);
        server.ClearRequests();
        Await(form.SaveAsync());

        const auto posts = Posts(QString("AddToIssue/%1").arg(issue->Id));
        // The checks below take the first element, so the test has to stop here if there is none.
        ASSERT_EQ(posts.size(), 1);
        EXPECT_EQ(posts.first()["NoteText"].toString(), text); // as typed, blanks and all
        EXPECT_EQ(posts.first()["EnteredByEmail"].toString(), "sam.okafor@northbridge.example");
        EXPECT_EQ(Requests("PUT", QString("api/issues/%1").arg(issue->Id)).size(), 1);
        // The owner's side is stamped at every edit of an issue; the respondent's only by the assigned company.
        EXPECT_EQ(issue->LastOwnerEditByEmail, "sam.okafor@northbridge.example");
        if (respondent) {
            EXPECT_EQ(issue->LastRespondentEditByEmail, "sam.okafor@northbridge.example");
            EXPECT_TRUE(issue->LastRespondentEdit);
        } else {
            EXPECT_EQ(issue->LastRespondentEditByEmail, respondentBefore);
        }
        // One save gives one message, although both the note and the issue have changed; a second
        // would make the screens refresh twice.
        EXPECT_EQ(issueUpdates, 1);
        EXPECT_EQ(closed.size(), 1);

        // The new row is the last one: with 3 rows before, it is found at index 3. The assertion
        // keeps that access within the list.
        ASSERT_EQ(list.Items()->rowCount(), rows + 1);
        const auto added = list.Items()->At(rows)->Note();
        // A positive id shows that the note carries a real number and not the default of 0.
        EXPECT_GT(added->Id, 0);
        EXPECT_EQ(added->NoteText, text);
        // The pointers are compared, so the list and the records must share one object; with a
        // copy, later edits would show in only one of them.
        EXPECT_EQ(records->FindNote(added->Id), added);
    }
}

TEST_F(AddNoteTest, ATaskNoteStampsTheTaskAndSendsNoTaskUpdate)
{
    const auto task = records->Project()->Worklist->first();
    int taskUpdates = 0;
    // The listener stands only for the subscriber. It is declared after the counter that the
    // lambda captures by reference, so it is destroyed first.
    QObject listener;
    context->Hub().Subscribe<Messaging::EntityUpdatedMessage, std::shared_ptr<Task>>(
        &listener, MessageIds::TaskUpdated, [&](const std::shared_ptr<Task>&) { ++taskUpdates; });
    AddNoteViewModel form(Screen(), records, ParentEntityType::Task, nullptr, task);
    form.SetNoteText("Flow proven again.");
    server.ClearRequests();
    Await(form.SaveAsync());
    EXPECT_EQ(Posts(QString("AddToTask/%1").arg(task->Id)).size(), 1);
    EXPECT_EQ(Requests("PUT", QString("UpdateTask/%1").arg(task->Id)).size(), 1);
    EXPECT_EQ(task->LastEditByEmail, "sam.okafor@northbridge.example");
    EXPECT_TRUE(task->LastEdit);
    // This differs from an issue, whose stamp does announce an update.
    EXPECT_EQ(taskUpdates, 0);
    ASSERT_TRUE(task->Notes);
    EXPECT_EQ(task->Notes->last()->NoteText, "Flow proven again.");
}

// The note is kept, but the stamp of its parent reaches neither the server nor the device: no screen may show it.
TEST_F(AddNoteTest, AParentsStampThatNothingKeptComesOffAgain)
{
    const auto task = records->Project()->Worklist->first();
    const auto issue = records->Project()->Issues->first();
    struct Case
    {
        const char* Name;
        ParentEntityType Type;
        QString Table;
    } cases[] = {{"a task", ParentEntityType::Task, "Tasks"}, {"an issue", ParentEntityType::Issue, "Issues"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        // The records are copied by value, since a second pointer would show the changed stamp and
        // the comparison below would prove nothing.
        const Task taskBefore = *task;
        const Issue issueBefore = *issue;
        const bool onTask = each.Type == ParentEntityType::Task;
        AddNoteViewModel form(Screen(), records, each.Type, onTask ? nullptr : issue, onTask ? task : nullptr);
        form.SetNoteText(QString("Seen on %1.").arg(each.Name));
        server.ClearRequests();
        // Only the parent's table refuses changes, so the note itself can still be stored and
        // sent.
        DeviceFile::RefuseChanges(App::Folders::Data(), each.Table, true);
        Await(form.SaveAsync());
        // The table has to accept changes again before the next round, which otherwise would run
        // with both tables blocked.
        DeviceFile::RefuseChanges(App::Folders::Data(), each.Table, false);

        EXPECT_FALSE(
            Posts(onTask ? QString("AddToTask/%1").arg(task->Id) : QString("AddToIssue/%1").arg(issue->Id)).isEmpty())
            << "the note itself is sent";
        const QJsonArray puts = Requests("PUT", "");
        EXPECT_TRUE(std::ranges::none_of(puts, [&](const QJsonValue& put) {
            return put["path"].toString().contains(onTask ? "UpdateTask/" : "UpdateIssue/");
        })) << "a stamp that the device cannot keep is not sent";
        // Both parents are compared in both rounds, so a stamp put on the wrong record would be
        // noticed too.
        EXPECT_EQ(task->LastEdit, taskBefore.LastEdit);
        EXPECT_EQ(task->LastEditByEmail, taskBefore.LastEditByEmail);
        EXPECT_EQ(issue->LastOwnerEdit, issueBefore.LastOwnerEdit);
        EXPECT_EQ(issue->LastRespondentEdit, issueBefore.LastRespondentEdit);
        EXPECT_EQ(issue->LastOwnerEditByEmail, issueBefore.LastOwnerEditByEmail);
    }
}

} // namespace
} // namespace Vontarel::Testing
