/*
 * Tests the view models behind an issue's details and tabs without a window. The fixture opens the
 * project's records as a chosen user; an edit then goes through EditAsync, which takes its answer
 * from the scripted dialogs, or through SetAsync, which is handed the value. Its outcome, Saved,
 * Unchanged or Restored, is compared with the issue, the shown rows, the records and the requests
 * the test server recorded. The view models work on the very issue object the test holds, so a
 * test that needs the old values copies them first.
 */
#include "Client/CompaniesClient.h"
#include "Client/IssuesClient.h"
#include "Client/ProjectsClient.h"
#include "Converters/RoleConverters.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Issues/IssueDetailsViewModel.h"
#include "ViewModels/Issues/IssueTabViewModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Converters::ParentEntityType;
using Messaging::EntityAddedMessage;
using Messaging::EntityUpdatedMessage;
using Resx::AppResources;
using ViewModels::DetailsRows;
using ViewModels::EditOutcome;
using ViewModels::FieldValue;
using ViewModels::IssueDetailsViewModel;
using ViewModels::IssueTabViewModel;
using ViewModels::NewChoice;
namespace MessageIds = Messaging::MessageIds;

const QString Kim = QStringLiteral("kim.tanaka@ardentcontrols.example");
const QString Lee = QStringLiteral("lee.brennan@ardentcontrols.example");
const QString Priya = QStringLiteral("priya.nair@kesslerelectric.example");
/// The hospital's chiller issue: open, not yet answered, held by Priya, entered by Sam.
const QString Leak = QStringLiteral("Oil stain below compressor A service valve.");
/// The hospital's filter issue, held by Lee of Ardent Controls, whose company shares assignments.
const QString Filter = QStringLiteral("Bag filters heavily loaded");

class IssueDetailsTest : public ProjectsTest
{
protected:
    // The whole setup runs in the constructor, so a derived fixture changes the signed-in user
    // simply by passing another address. The companies are stored as well because the rights of
    // guests depend on whether their company shares assignments.
    explicit IssueDetailsTest(const QString& email = "sam.okafor@northbridge.example")
        : ProjectsTest(email)
    {
        Open();
        StoreCompanies();
    }

    // A miss marks the test as failed but lets it run on. The blank issue returned in that case
    // keeps callers from following a null pointer; what fails after it is a consequence of the
    // miss.
    std::shared_ptr<Issue> IssueStarting(const QString& text) const
    {
        for (const auto& issue : *records->Project()->Issues)
            if (issue->IssueDescription.startsWith(text))
                return issue;
        ADD_FAILURE() << "no issue starts with " << text.toStdString();
        return std::make_shared<Issue>();
    }

    // The route is built from the id the issue has at the time of the call. After a sync has
    // replaced a temporary id, this therefore finds the requests under the new one only.
    QJsonArray Puts(const std::shared_ptr<Issue>& issue) const
    {
        return Requests("PUT", QString("api/issues/%1").arg(issue->Id));
    }

    /// The keys of the rows that the signed-in user may edit now.
    static QStringList Editable(const DetailsRows& rows)
    {
        QStringList keys;
        for (int row = 0; row < rows.rowCount(); ++row)
            if (rows.data(rows.index(row), DetailsRows::MayEditRole).toBool())
                keys.append(rows.data(rows.index(row), DetailsRows::KeyRole).toString());
        return keys;
    }

    // Written in the order of the rows, because Editable() returns its keys in that order and the
    // lists are compared as they stand.
    static inline const QStringList AllFields{"Priority", "Category",         "Status",     "Description",
                                              "DueBy",    "RespondentStatus", "AssignedTo", "Hours"};
};

TEST_F(IssueDetailsTest, TheRowsShowTheIssueInOrderWithItsCaptions)
{
    const auto issue = IssueStarting(Leak);
    IssueDetailsViewModel details(Screen(), records, issue);
    // Checks the model's signals and indexes for as long as it lives, and ends the test program at
    // the first breach of the item model rules instead of recording a failure.
    QAbstractItemModelTester tester(details.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto& rows = *details.Rows();
    QStringList captions;
    for (int row = 0; row < rows.rowCount(); ++row)
        captions.append(rows.data(rows.index(row), DetailsRows::CaptionRole).toString());
    EXPECT_EQ(captions, (QStringList{"Issue ID", "Priority", "Category", "Status", "Description", "Due Date",
                                     "Entered By", "Date Entered", "Last Owner Edit By", "Last Owner Edit", "Closed By",
                                     "Date Closed", "Respondent Status", "Assigned Company", "Assigned Person",
                                     "Estimated Hours", "Last Respondent Edit By", "Last Respondent Edit Date"}));
    const auto shown = ShownRows(rows);
    EXPECT_EQ(shown["IssueIdentifier"], issue->IssueIdentifier);
    EXPECT_EQ(shown["Status"], "Open");
    // The line break in the description has to reach the row as it is, not be folded into a space.
    EXPECT_TRUE(shown["Description"].contains('\n'));
    EXPECT_EQ(shown["AssignedTo"], Priya);
    EXPECT_EQ(shown["AssignedCompany"], "Kessler Electrical");
    EXPECT_EQ(shown["Hours"], "0.5");
    EXPECT_FALSE(shown["DateEntered"].isEmpty());
    // No stamp, no text: the issue was never closed nor answered.
    EXPECT_TRUE(shown["ClosedDate"].isEmpty());
    EXPECT_TRUE(shown["LastRespondentEditDate"].isEmpty());
    EXPECT_EQ(details.Title(), "Issue Details");
    EXPECT_EQ(Editable(rows), AllFields);
    EXPECT_TRUE(log.Contains(QString("Issue detail page loaded for issue %1.").arg(issue->Id)));
}

TEST_F(IssueDetailsTest, CompletingAnOpenIssueSendsOnePutWithBothStatusesAndShowsBothAtOnce)
{
    const auto issue = IssueStarting(Leak);
    IssueDetailsViewModel details(Screen(), records, issue);
    // Both spies are attached before the edit, since a spy records only the signals sent after it
    // was made.
    QSignalSpy changed(records.get(), &ViewModels::ProjectRecords::issueChanged);
    QSignalSpy shownAgain(details.Rows(), &DetailsRows::dataChanged);
    server.ClearRequests();

    dialogs.Answer(QString("Complete"));
    EXPECT_EQ(Await(details.EditAsync("RespondentStatus")), EditOutcome::Saved);
    EXPECT_EQ(dialogs.Offered.value(0), (QStringList{"Complete", "NA", "Open"}));

    const auto puts = Puts(issue);
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(Body(puts[0])["IssueRespondentStatus"].toInt(), int(IssueStatusRespondent::Complete));
    EXPECT_EQ(Body(puts[0])["IssueOwnerStatus"].toInt(), int(IssueStatusEnum::AwaitingVerification));
    const auto shown = ShownRows(*details.Rows());
    EXPECT_EQ(shown["RespondentStatus"], "Complete");
    EXPECT_EQ(shown["Status"], "Awaiting Verification");
    EXPECT_EQ(shown["LastOwnerEditBy"], "sam.okafor@northbridge.example");
    // How many signals the rows use for the two changed statuses is left open; at least one has to
    // come. The records, by contrast, must announce the save exactly once.
    EXPECT_GE(shownAgain.size(), 1);
    // The list rows and the tab's title learn of it from the records.
    EXPECT_EQ(changed.size(), 1);
    // The signal carries the same object the test holds, not a copy, so listeners can recognise
    // their issue by its pointer.
    EXPECT_EQ(changed[0][0].value<std::shared_ptr<Issue>>(), issue);

    // Only an open issue is put to verification.
    server.ClearRequests();
    dialogs.Answer(QString("Open"));
    EXPECT_EQ(Await(details.EditAsync("RespondentStatus")), EditOutcome::Saved);
    // Taking the answer back leaves the owner's status alone. The first edit moved it from Open to
    // Awaiting Verification, and the second changes just the respondent's status, again with one
    // PUT.
    EXPECT_EQ(issue->IssueOwnerStatus, IssueStatusEnum::AwaitingVerification);
    EXPECT_EQ(Puts(issue).size(), 1);
}

TEST_F(IssueDetailsTest, ARefusedSavePutsEveryValueBack)
{
    // An issue that neither the server nor the store knows: nobody keeps its change.
    auto issue = std::make_shared<Issue>(*IssueStarting(Leak));
    issue->Id = 990301;
    issue->Notes.reset();
    issue->Files.reset();
    // Announces the issue on the hub without going through a client that would write it to the
    // server or the store. That gives the edits below an issue which can be shown but not kept.
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Issue>>(MessageIds::IssueAdded, issue);
    // Copied by value, because the edit changes the issue in place and a second pointer would show
    // the changed values too.
    const Issue before = *issue;
    IssueDetailsViewModel details(Screen(), records, issue);

    // Completing an open issue also moves the owner's status and the stamps, so putting back the
    // edited field alone would not be enough. The checks below go through both statuses, a stamp,
    // the issue's own values as a whole, the shown row and the message to the user.
    EXPECT_EQ(Await(details.SetAsync("RespondentStatus", QString("Complete"))), EditOutcome::Restored);
    EXPECT_EQ(issue->IssueRespondentStatus, IssueStatusRespondent::Open);
    EXPECT_EQ(issue->IssueOwnerStatus, IssueStatusEnum::Open);
    EXPECT_EQ(issue->LastOwnerEdit, before.LastOwnerEdit);
    EXPECT_TRUE(ViewModels::SameOwnValues(*issue, before));
    EXPECT_EQ(ShownRows(*details.Rows())["Status"], "Open");
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::ErrorChangeNotSaved()});
    EXPECT_TRUE(log.Contains("There was an error updating the Issue."));

    // A typed category that was not kept stays out of the project's list.
    const auto categories = records->Project()->IssueCategories;
    // NewChoice marks text that was typed, as opposed to a plain string that picks something from
    // the list. The list must come back equal to what it was before the attempt.
    EXPECT_EQ(Await(details.SetAsync("Category", NewChoice{"Cladding"})), EditOutcome::Restored);
    EXPECT_EQ(records->Project()->IssueCategories, categories);
    EXPECT_EQ(issue->Category, before.Category);
}

// The assigned company is not edited by itself but follows from the person. Choosing someone from
// Ardent Controls sets the company id to 2, and the address and the id leave in the same PUT, so
// the server does not see one without the other.
TEST_F(IssueDetailsTest, ReassigningTakesTheAssigneesCompany)
{
    const auto issue = IssueStarting(Leak);
    IssueDetailsViewModel details(Screen(), records, issue);
    server.ClearRequests();
    dialogs.Answer(Kim);
    EXPECT_EQ(Await(details.EditAsync("AssignedTo")), EditOutcome::Saved);
    EXPECT_EQ(dialogs.Editors, QStringList{"Assigned To"});
    EXPECT_EQ(issue->AssignedToIndividualEmail, Kim);
    EXPECT_EQ(issue->AssignedToCompanyId, 2);
    const auto puts = Puts(issue);
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(Body(puts[0])["AssignedToCompanyId"].toInt(), 2);
    EXPECT_EQ(Body(puts[0])["AssignedToIndividualEmail"].toString(), Kim);
    EXPECT_EQ(ShownRows(*details.Rows())["AssignedCompany"], "Ardent Controls");

    // Someone who is not the project's writes nothing and sends nothing.
    server.ClearRequests();
    // This address differs from the present assignee's only in its capitals. It must neither
    // replace the stored spelling nor cause a request.
    EXPECT_EQ(Await(details.SetAsync("AssignedTo", QString("KIM.TANAKA@ardentcontrols.example"))),
              EditOutcome::Unchanged);
    EXPECT_EQ(issue->AssignedToIndividualEmail, Kim);
    EXPECT_TRUE(Puts(issue).isEmpty());
}

TEST_F(IssueDetailsTest, AnUntouchedSaveOfAValueTheEditorDoesNotOfferChangesNothing)
{
    const auto issue = IssueStarting(Leak);
    issue->Category = "Commissioning"; // not among the project's categories
    issue->Priority = QString();       // absent
    // Neither number has a name among the statuses, and the row then shows the bare number, here
    // "7". The edit below must not turn such a value into one of the listed choices.
    issue->IssueOwnerStatus = static_cast<IssueStatusEnum>(7);
    issue->IssueRespondentStatus = static_cast<IssueStatusRespondent>(5);
    const Issue before = *issue;
    IssueDetailsViewModel details(Screen(), records, issue);
    EXPECT_EQ(ShownRows(*details.Rows())["Status"], "7");
    server.ClearRequests();
    for (const QString key : {"Category", "Priority", "Status", "RespondentStatus"}) {
        // Plays a user who opens the editor and saves without touching it. The editor has no entry
        // for the present value, so the danger is that the save takes the first choice, or none,
        // for an answer.
        dialogs.Answer(ScriptedDialogs::Untouched{});
        EXPECT_EQ(Await(details.EditAsync(key)), EditOutcome::Unchanged) << key.toStdString();
    }
    // Four editors for four fields prove that the Unchanged outcomes come from untouched saves and
    // not from rows that refused to open.
    EXPECT_EQ(dialogs.Editors.size(), 4);
    EXPECT_TRUE(ViewModels::SameOwnValues(*issue, before));
    EXPECT_TRUE(Requests("PUT", "").isEmpty());
}

TEST_F(IssueDetailsTest, ATypedPriorityJoinsTheProjectsListOnTheDeviceOnceTheIssueIsSaved)
{
    const auto issue = IssueStarting(Leak);
    IssueDetailsViewModel details(Screen(), records, issue);
    server.ClearRequests();
    // The blanks around the word are deliberate: what was typed is kept to the letter in the
    // issue, in the request and in the project's list, where it goes to the end.
    dialogs.Answer(ScriptedDialogs::Typed{" Urgent "});
    EXPECT_EQ(Await(details.EditAsync("Priority")), EditOutcome::Saved);
    EXPECT_EQ(issue->Priority, " Urgent ");
    ASSERT_EQ(Puts(issue).size(), 1);
    EXPECT_EQ(Body(Puts(issue)[0])["Priority"].toString(), " Urgent ");
    EXPECT_EQ(records->Project()->IssuePriorities, (QStringList{"High", "Medium", "Low", " Urgent "}));
    // Nothing but the issue goes to the server, beside the stamps of the user's and the project's last activity.
    int writes = 0;
    // Counts whatever is not a GET, so a stray POST or DELETE would show up as well as a second
    // PUT. The one write left over is the PUT of the issue.
    for (const auto request : server.Requests()) {
        const auto object = request.toObject();
        if (object["method"] != "GET" && !object["path"].toString().contains("UpdateLastActivity"))
            ++writes;
    }
    EXPECT_EQ(writes, 1);
    // Reads the project back from the local store, because the check above sees only the records
    // in memory. The list may be absent there, which value_or turns into an empty one, so the
    // check fails instead of reading nothing.
    const auto stored = Await(context->Facade().Projects().GetLocalProjectAsync(projectId));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IssuePriorities.value_or(QStringList()).contains(" Urgent "));

    // Typed again on another issue, it is listed once.
    IssueDetailsViewModel other(Screen(), records, IssueStarting(Filter));
    // A different issue on the same records: the text is new to this issue, so the save goes
    // ahead, but the project's list already has it and must not grow.
    EXPECT_EQ(Await(other.SetAsync("Priority", NewChoice{" Urgent "})), EditOutcome::Saved);
    EXPECT_EQ(records->Project()->IssuePriorities->count(" Urgent "), 1);
}

TEST_F(IssueDetailsTest, EveryKeptSaveIsAnnouncedTheHoursToo)
{
    const auto issue = IssueStarting(Leak);
    IssueDetailsViewModel details(Screen(), records, issue);
    QSignalSpy changed(records.get(), &ViewModels::ProjectRecords::issueChanged);
    dialogs.Answer(2.5);
    EXPECT_EQ(Await(details.EditAsync("Hours")), EditOutcome::Saved);
    EXPECT_EQ(dialogs.Editors, QStringList{"Hours"});
    // An absent description and an empty one differ.
    issue->IssueDescription = QString();
    EXPECT_EQ(Await(details.SetAsync("Description", QString(""))), EditOutcome::Saved);
    EXPECT_FALSE(issue->IssueDescription.isNull());
    // One announcement for the hours and one for the description. The spy was attached before both
    // saves, so a field that skipped the announcement would leave the count at 1.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(ShownRows(*details.Rows())["Hours"], "2.5");
    // The same value again is no change.
    server.ClearRequests();
    // The issue already holds 2.5 from the first edit. An equal value ends the edit before
    // anything is sent.
    EXPECT_EQ(Await(details.SetAsync("Hours", 2.5)), EditOutcome::Unchanged);
    EXPECT_TRUE(Requests("PUT", "").isEmpty());
}

TEST_F(IssueDetailsTest, AddResponseOpensTheNewNoteFormForTheIssue)
{
    const auto issue = IssueStarting(Leak);
    IssueDetailsViewModel details(Screen(), records, issue);
    details.addResponse();
    ASSERT_EQ(navigator.Pages.size(), 1);
    // The test's navigator keeps the pages it is asked to open, so the target and its inputs can
    // be read here. The issue and the records are compared as shared pointers: the form must work
    // on the same objects as the details.
    const auto& opened = navigator.Pages.last();
    EXPECT_EQ(opened.Page, App::Pages::AddNote);
    EXPECT_EQ(opened.Inputs["parentType"].toInt(), int(ParentEntityType::Issue));
    EXPECT_EQ(opened.Inputs["issue"].value<std::shared_ptr<Issue>>(), issue);
    EXPECT_EQ(opened.Inputs["project"].value<std::shared_ptr<ViewModels::ProjectRecords>>(), records);
    EXPECT_TRUE(log.Contains(QString("Add response clicked on Issue %1.").arg(issue->Id)));
}

TEST_F(IssueDetailsTest, TheTitleFollowsItsOwnIssueOnly)
{
    const auto issue = IssueStarting(Leak);
    const auto other = IssueStarting(Filter);
    IssueTabViewModel tab(Screen(), records, issue);
    EXPECT_EQ(tab.NavBarTitle(), issue->IssueIdentifier);
    QSignalSpy titled(&tab, &IssueTabViewModel::NavBarTitleChanged);

    // A copy with the other issue's id, sent as an update. The records take the new identifier
    // over into their own object, which shows that the message was handled, while the tab must
    // stay silent because the id is not its own.
    auto renamed = std::make_shared<Issue>(*other);
    renamed->IssueIdentifier = "ELSEWHERE-1";
    context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Issue>>(MessageIds::IssueUpdated, renamed);
    EXPECT_EQ(other->IssueIdentifier, "ELSEWHERE-1");
    EXPECT_EQ(tab.NavBarTitle(), issue->IssueIdentifier);
    EXPECT_EQ(titled.size(), 0);

    // Here the object itself is changed first and announced afterwards. The title signal must come
    // exactly once, since the message about the other issue has to count for nothing.
    issue->IssueIdentifier = "HOSP-900";
    context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Issue>>(MessageIds::IssueUpdated, issue);
    EXPECT_EQ(tab.NavBarTitle(), "HOSP-900");
    EXPECT_EQ(titled.size(), 1);

    EXPECT_EQ(tab.DetailsInputs()["issue"].value<std::shared_ptr<Issue>>(), issue);
    EXPECT_EQ(tab.ChildInputs()["parentType"].toInt(), int(ParentEntityType::Issue));
}

TEST_F(IssueDetailsTest, AnIssueCreatedOfflineTakesTheServersIdentifierAndItsNextEditNamesTheServersId)
{
    const auto project = records->Project();
    const auto system = records->FindSystem(IssueStarting(Leak)->SystemId);
    ASSERT_TRUE(system);
    server.SetOffline(true);
    auto issue = std::make_shared<Issue>();
    issue->IssueDescription = "Written offline";
    // Offline there is no number from the server yet, so the identifier is just the project's
    // prefix. The later check that it differs from the prefix is how the test sees that the
    // server's identifier arrived.
    issue->IssueIdentifier = project->IssuePrefix;
    issue->Priority = "Low";
    // The result replaces the local pointer, so everything below, the message included, uses the
    // issue the facade handed back.
    issue = Await(context->Facade().Issues().AddToSystemAsync(issue, system->Id, false));
    ASSERT_TRUE(issue);
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Issue>>(MessageIds::IssueAdded, issue);
    // Kept as a plain number, because the sync writes the server's id into the same issue object
    // and the temporary one could not be read from it afterwards.
    const int temporary = issue->Id;
    IssueTabViewModel tab(Screen(), records, issue);
    IssueDetailsViewModel details(Screen(), records, issue);
    EXPECT_EQ(tab.NavBarTitle(), project->IssuePrefix);

    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    // Lets notifications still waiting in the event queue run before the titles and rows are read.
    QCoreApplication::processEvents();
    EXPECT_NE(issue->Id, temporary);
    EXPECT_NE(issue->IssueIdentifier, project->IssuePrefix);
    EXPECT_EQ(tab.NavBarTitle(), issue->IssueIdentifier);
    EXPECT_EQ(ShownRows(*details.Rows())["IssueIdentifier"], issue->IssueIdentifier);
    // The synced issue must take the place of the one written offline. If it were added as a
    // second entry, the project or the system would list it twice.
    EXPECT_EQ(Occurrences(project->Issues, issue), 1);
    EXPECT_EQ(Occurrences(system->Issues, issue), 1);

    server.ClearRequests();
    EXPECT_EQ(Await(details.SetAsync("Hours", 3.0)), EditOutcome::Saved);
    EXPECT_EQ(Puts(issue).size(), 1);
    // The details were opened while the issue still had its temporary id. An edit that had
    // remembered that id would be sent to a route the server does not know.
    EXPECT_EQ(Requests("PUT", QString("api/issues/%1").arg(temporary)).size(), 0);
}

/// The rights as the details rows show them, for each of the guest roles on the demo issues.
class GuestIssueRightsTest : public IssueDetailsTest,
                             public testing::WithParamInterface<std::tuple<QString, QString, QStringList>>
{
protected:
    // The base constructor signs the user in, so the address has to be known this early.
    // GetParam() is static and can be called although the parameter base is not constructed yet.
    GuestIssueRightsTest()
        : IssueDetailsTest(std::get<0>(GetParam()))
    {
    }
};

TEST_P(GuestIssueRightsTest, EachRowIsEditableExactlyWhileItsRightHolds)
{
    const auto& [user, issueText, editable] = GetParam();
    const auto issue = IssueStarting(issueText);
    IssueDetailsViewModel details(Screen(), records, issue);
    EXPECT_EQ(Editable(*details.Rows()), editable);

    // A row the user may not edit opens no editor.
    for (const QString& key : AllFields) {
        if (editable.contains(key))
            continue;
        // No answer is scripted for these calls. The outcome alone could also come from an editor
        // closed without a change, so the check after the loop makes sure that none was opened.
        EXPECT_EQ(Await(details.EditAsync(key)), EditOutcome::Unchanged);
    }
    EXPECT_TRUE(dialogs.Editors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Roles, GuestIssueRightsTest,
                         testing::Values(
                             // Priya, a privileged guest of a company that does not share: she answers the issue she
                             // holds, and edits nothing of another's.
                             std::tuple{Priya, Leak, QStringList{"RespondentStatus"}},
                             std::tuple{Priya, Filter, QStringList{}},
                             // Kim, a guest of Ardent Controls, which shares: everything of her colleague Lee's issue.
                             std::tuple{Kim, Filter,
                                        QStringList{"Priority", "Category", "Status", "Description", "DueBy",
                                                    "RespondentStatus", "AssignedTo", "Hours"}},
                             std::tuple{Kim, Leak, QStringList{}}));

TEST_F(IssueDetailsTest, AGuestWhoLosesTheRightBetweenTapAndSaveSavesNothing)
{
    const auto issue = IssueStarting(Filter);
    const QString description = issue->IssueDescription;
    // One way to lose the right, as a name for the failure messages and an action that is run
    // while the editor is open.
    struct Loss
    {
        const char* Name;
        std::function<void()> Happen;
    };
    const QList<Loss> losses{
        {"signed out", [&] { Await(context->SignIn().ClearAuthInfo()); }},
        {"the company stops sharing",
         [&] {
             auto companies = context->SignIn().GetUserAccountCompanies();
             for (auto& company : companies) {
                 // Copied before the change, since the list holds shared pointers and the company
                 // object may be in use elsewhere.
                 company = std::make_shared<Company>(*company);
                 company->ShareIssueTaskAssignments = false;
             }
             context->SignIn().StoreUserAccountCompanies(companies);
         }},
    };
    for (const auto& loss : losses) {
        // Each round starts by signing in and storing the companies again, because the loss of the
        // round before took one of them away. The assertion on CanEdit() below confirms that the
        // right is back before it is lost.
        SignIn(Kim);
        StoreCompanies();
        IssueDetailsViewModel details(Screen(), records, issue);
        ASSERT_TRUE(details.CanEdit()) << loss.Name;
        server.ClearRequests();
        // The scripted answer runs in place of the user, between the opening of the editor and the
        // save. It takes the right away first and then returns a changed text, so the edit passes
        // the check at the tap and has to be stopped by a second one at the save.
        dialogs.Answers.push_back([&](const std::any&) {
            loss.Happen();
            return std::any(QString("Changed while the editor was open"));
        });
        EXPECT_EQ(Await(details.EditAsync("Description")), EditOutcome::Unchanged) << loss.Name;
        EXPECT_EQ(issue->IssueDescription, description) << loss.Name;
        EXPECT_TRUE(Requests("PUT", "").isEmpty()) << loss.Name;
        // The same view model must report the loss without being built again: it reads the rights
        // as they are now, not as they were when the details were opened.
        EXPECT_FALSE(details.CanEdit()) << loss.Name;
        EXPECT_TRUE(Editable(*details.Rows()).isEmpty()) << loss.Name;
    }
}

} // namespace
} // namespace Vontarel::Testing
