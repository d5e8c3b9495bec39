// The new-issue form against the development server, with the real app's services on the demo hospital: what it
// offers, the checks of its save, the issue it builds under each kind of parent, and what becomes of the issue,
// its attachments and a typed priority online, offline and after the synchronisation pass.

#include "App/Folders.h"
#include "Client/IssuesClient.h"
#include "FormFixture.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Pictures.h"
#include "Resx/AppResources.h"
#include "ViewModels/Issues/AddIssueViewModel.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Converters::ParentEntityType;
using Resx::AppResources;
using ViewModels::AddIssueViewModel;
namespace MessageIds = Messaging::MessageIds;

// Ids from here up count as temporary in these tests. The offline test checks both sides of the
// boundary: at or above it while the issue is queued, below it once the server has given its own
// id.
constexpr int FirstTemporaryId = 1'000'000'000;

class AddIssueTest : public FormTest
{
protected:
    // The records default to null so that a test can leave out the very one the type calls for.
    // The sub-system comes before the system, so a form on a system passes nullptr first.
    std::unique_ptr<AddIssueViewModel> Form(ParentEntityType type, std::shared_ptr<SubSystem> subSystem = {},
                                            std::shared_ptr<System> system = {}, std::shared_ptr<Task> task = {})
    {
        return std::make_unique<AddIssueViewModel>(Screen(), records, type, subSystem, system, task);
    }

    /// The four required inputs, as a user picks and types them.
    static void Fill(AddIssueViewModel& form)
    {
        // Entries are looked up by text, so the order of the demo lists does not matter. A text
        // that is missing gives index -1, and a status picked at -1 changes nothing, so the save
        // would then stop at its required message.
        form.SetDescription("Condenser water strainer blocked.");
        form.PickStatus(int(form.Statuses().indexOf("Open")));
        form.PickAssignee(int(form.Users().indexOf("kim.tanaka@ardentcontrols.example")));
        // Hours and due date are left out because the form starts with valid ones; a test that
        // wants them refused has to clear the hours itself.
        form.PickPriority(int(form.Priorities().indexOf("High")));
    }

    // The path is only the common start of AddToProject, AddToSystem, AddToSubSystem and
    // AddToTask, so one call finds an issue under any of these parents. Tests that care about the
    // exact route also check it with Requests.
    QList<QJsonObject> IssuesCreated() const { return Bodies("POST", "/api/issues/AddTo"); }
};

TEST_F(AddIssueTest, OpensOnTheRecordOfItsParentTypeAndRefusesAMissingOne)
{
    const auto system = TheSystem("CH-1 Chiller");
    const auto subSystem = TheSubSystem("CH-1 Chiller", "Evaporator");
    const auto task = TheTask("Witness manufacturer's start-up");
    struct Case
    {
        ParentEntityType Type;
        // All three go in whatever the type is, so the form has to choose by type and not by which
        // record happens to be there.
        bool WithRecords; ///< a sub-system, a system and a task are all passed
        int ParentId;
        QString Parameter; ///< empty where the form opens
        QString Message;
    };
    // Issue and Note have no record to demand: they open with parent id 0, with or without the
    // other records. The last three rows leave out the record their type needs and must name that
    // parameter.
    const Case cases[] = {
        {ParentEntityType::Project, true, TheProject()->Id, "", ""},
        {ParentEntityType::System, true, system->Id, "", ""},
        {ParentEntityType::SubSystem, true, subSystem->Id, "", ""},
        {ParentEntityType::Task, true, task->Id, "", ""},
        {ParentEntityType::Issue, true, 0, "", ""},
        {ParentEntityType::Note, false, 0, "", ""},
        {ParentEntityType::System, false, 0, "system", "System may not be null if type is system."},
        {ParentEntityType::SubSystem, false, 0, "subSystem", "SubSystem may not be null if type is sub system."},
        {ParentEntityType::Task, false, 0, "task", "Task may not be null if type is task."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.Type));
        // One row serves both outcomes. A form that opens needs an empty Parameter, and one that
        // throws must match both texts, so a throw in an opening row fails on its message and a
        // missing throw fails on "opened".
        try {
            const auto form = each.WithRecords ? Form(each.Type, subSystem, system, task) : Form(each.Type);
            EXPECT_TRUE(each.Parameter.isEmpty()) << "opened";
            EXPECT_EQ(form->ParentId(), each.ParentId);
            // Only the record of the type is kept.
            EXPECT_EQ(form->Parent().System != nullptr, each.Type == ParentEntityType::System);
            EXPECT_EQ(form->Parent().SubSystem != nullptr, each.Type == ParentEntityType::SubSystem);
            EXPECT_EQ(form->Parent().Task != nullptr, each.Type == ParentEntityType::Task);
            // The project is kept for each type, beside the one record that belongs to the type.
            EXPECT_EQ(form->Parent().Project, TheProject());
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.Parameter(), each.Parameter);
            EXPECT_EQ(error.Message(), each.Message);
        }
    }
    try {
        // Built without Form, which passes the fixture's records; here nothing stands in their
        // place. The failure after it is needed because a constructor that did not throw would
        // otherwise leave the test with nothing to check.
        AddIssueViewModel form(Screen(), nullptr, ParentEntityType::Project, nullptr, nullptr, nullptr);
        ADD_FAILURE() << "opened without a project";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "project");
        EXPECT_EQ(error.Message(), "Project is required.");
    }
}

TEST_F(AddIssueTest, OffersTheProjectsListsAsTheyWereAndStartsFromItsDefaults)
{
    // A reference to the live record, so each change below reaches what the form reads.
    auto& project = *TheProject();
    // Covers the three kinds of blank, which are empty, spaces only and null, and a repeated
    // entry, which must stay: six entries in, "High", "Low", "High" out.
    project.IssuePriorities = QStringList{"High", "", "   ", QString(), "Low", "High"};
    // A project without any category list must give the form an empty one.
    project.IssueCategories.reset();
    // The default due date comes from the clock while the form is built, so it cannot be compared
    // with one exact value. Reading the clock before and after gives a range: seven days after the
    // first reading up to seven days after the second.
    const auto before = DateTime::UtcNow();
    const auto form = Form(ParentEntityType::Project);
    const auto after = DateTime::UtcNow();

    EXPECT_EQ(form->NavBarTitle(), "Add Issue");
    EXPECT_EQ(form->Priorities(), QStringList({"High", "Low", "High"})) << "in the project's order, blanks left out";
    EXPECT_EQ(form->Categories(), QStringList());
    EXPECT_EQ(form->Statuses(), QStringList({"Awaiting Verification", "Closed", "Information Only", "Open"}));
    const qint64 week = 7 * DateTime::TicksPerDay;
    EXPECT_GE(form->DueDate().Ticks(), before.Ticks() + week);
    EXPECT_LE(form->DueDate().Ticks(), after.Ticks() + week);
    EXPECT_EQ(form->Hours(), project.DefaultIssueHours);
    EXPECT_EQ(form->HoursText(), "0.5");
    // The check is for null and not just for empty, so an input nobody touched stays distinct from
    // one that was typed and cleared.
    for (const QString& unset : {form->Priority(), form->NewPriority(), form->Category(), form->NewCategory(),
                                 form->Description(), form->Status(), form->AssignedTo(), form->AssignedToId()})
        EXPECT_TRUE(unset.isNull());
    EXPECT_EQ(form->AssignedToCompanyId(), 0);
    EXPECT_EQ(form->PriorityIndex(), -1);
    EXPECT_EQ(form->StatusIndex(), -1);
    EXPECT_EQ(form->AssigneeIndex(), -1);

    // The lists stay as they opened; the users are the project's at each read.
    project.IssuePriorities = QStringList{"Urgent"};
    EXPECT_EQ(form->Priorities(), QStringList({"High", "Low", "High"}));
    const QStringList users = form->Users();
    EXPECT_EQ(users.size(), project.Users->size());
    auto newcomer = std::make_shared<ApplicationUser>();
    // Only the address is set, since that is what the list shows. The newcomer appears at the end
    // without the form being opened again, unlike a changed priority.
    newcomer->Email = "new.starter@northbridge.example";
    project.Users->append(newcomer);
    EXPECT_EQ(form->Users(), users + QStringList{"new.starter@northbridge.example"});
    project.Users.reset();
    EXPECT_EQ(form->Users(), QStringList());
}

TEST_F(AddIssueTest, PickingTakesTheEntryAtItsIndexAndAnAssigneeIsTheFirstUserWithThatAddress)
{
    auto& project = *TheProject();
    // The copy shares the first user's address but gets its own id and company, so the values the
    // form ends up with tell which of the two was found.
    auto twin = std::make_shared<ApplicationUser>(*project.Users->first());
    twin->Id = "twin";
    twin->CompanyModelId = 999;
    project.Users->append(twin);
    const auto& first = *project.Users->first();

    const auto form = Form(ParentEntityType::Project);
    QSignalSpy assigned(form.get(), &AddIssueViewModel::assignedToChanged);
    QSignalSpy status(form.get(), &AddIssueViewModel::statusChanged);
    // This is the twin's index, yet the pick only yields an address, and the search for that
    // address stops at the first user who has it.
    form->PickAssignee(int(project.Users->size()) - 1);
    EXPECT_EQ(form->AssignedTo(), first.Email);
    EXPECT_EQ(form->AssignedToId(), first.Id);
    EXPECT_EQ(form->AssignedToCompanyId(), first.CompanyModelId);
    EXPECT_EQ(assigned.size(), 1);

    // Picked again, the same address announces nothing but is looked up again.
    project.Users->first()->CompanyModelId = 4242;
    form->PickAssignee(0);
    EXPECT_EQ(assigned.size(), 1);
    EXPECT_EQ(form->AssignedToCompanyId(), 4242);
    // An address that nobody has leaves no stale id behind.
    form->SetAssignedTo("nobody@example.com");
    EXPECT_TRUE(form->AssignedToId().isNull());
    EXPECT_EQ(form->AssignedToCompanyId(), 0);

    form->PickStatus(2);
    EXPECT_EQ(form->Status(), "Information Only");
    EXPECT_EQ(form->StatusIndex(), 2);
    form->PickStatus(2);
    // With four statuses the valid indexes are 0 to 3, so 4 is the first one past the end. An
    // index outside leaves the status as it was and does not clear it.
    for (const int outside : {-1, 4, 99})
        form->PickStatus(outside);
    EXPECT_EQ(form->Status(), "Information Only");
    // One signal for five picks: the repeated one and the three outside the list announce nothing.
    EXPECT_EQ(status.size(), 1);
}

TEST_F(AddIssueTest, ATypedPriorityJoinsTheProjectsListInOrderAndTheFormsListStaysAsItOpened)
{
    auto& project = *TheProject();
    // Deliberately out of order, to show that adding sorts the whole list and does not merely
    // insert: "Low", "High" plus "Medium" becomes "High", "Low", "Medium".
    project.IssuePriorities = QStringList{"Low", "High"};
    const auto form = Form(ParentEntityType::Project);
    form->AddNewPriority("Medium");
    EXPECT_EQ(project.IssuePriorities, QStringList({"High", "Low", "Medium"}));
    // Adding does not look for an equal entry, so "Low" is now there twice. The save is what
    // avoids repeats: a typed priority saved twice is listed once.
    form->AddNewPriority("Low");
    EXPECT_EQ(project.IssuePriorities, QStringList({"High", "Low", "Low", "Medium"}));
    EXPECT_EQ(form->Priorities(), QStringList({"Low", "High"}));

    // Without a list, the first typed priority has to start one.
    project.IssuePriorities.reset();
    form->AddNewPriority("Urgent");
    EXPECT_EQ(project.IssuePriorities, QStringList({"Urgent"}));
}

TEST_F(AddIssueTest, TheHoursAreWhatTheEntryHoldsNowAndTheDueDateTheDayPicked)
{
    const auto form = Form(ParentEntityType::Project);
    struct Step
    {
        QString Typed;
        std::optional<double> Hours; ///< none: no number, never the one held before
    };
    // The order matters: the empty text follows 1.5 and must leave no number, not the 1.5 held
    // before. "1." already counts as 1, so a decimal can be typed key by key; spaces around a
    // number are ignored, and a comma makes it no number.
    const Step steps[] = {
        {"1", 1}, {"1.", 1}, {"1.5", 1.5}, {"", std::nullopt}, {"-", std::nullopt}, {"12,5", std::nullopt}, {" 8 ", 8}};
    for (const auto& step : steps) {
        form->SetHoursText(step.Typed);
        EXPECT_EQ(form->HoursText(), step.Typed) << "the text stays as typed";
        EXPECT_EQ(form->Hours(), step.Hours) << step.Typed.toStdString();
    }

    // Thirty days past the default, so that both the date and its shown text have to change.
    const auto picked = DateTime::FromTicks(form->DueDate().Ticks() + 30 * DateTime::TicksPerDay);
    const QString shown = form->DueDateText();
    // The prepared answer serves one editor only. The second edit below finds none and so acts as
    // cancelled, which must keep the date picked first.
    dialogs.Answer(picked);
    Await(form->EditDueDateAsync());
    EXPECT_EQ(form->DueDate(), picked);
    EXPECT_NE(form->DueDateText(), shown);
    EXPECT_EQ(dialogs.Editors, QStringList(AppResources::LabelDueDate()));
    Await(form->EditDueDateAsync()); // cancelled
    EXPECT_EQ(form->DueDate(), picked);
}

TEST_F(AddIssueTest, EachSaveTellsOnlyTheFirstMissingInputAndSendsNothing)
{
    const auto form = Form(ParentEntityType::System, nullptr, TheSystem("CH-1 Chiller"));
    Announced<Issue> announced(context->Hub(), MessageIds::IssueAdded, *form);
    server.ClearRequests();
    // Each step builds on the ones before it, so their order mirrors the order of the save's
    // checks: description, status, assignee, priority, hours. A valid step moves the message on to
    // the next input, while a blank one repeats the current message. Eight steps therefore give
    // eight messages.
    const std::function<void()> fills[] = {
        [] {},
        [&] { form->SetDescription(" \n\t "); },
        [&] { form->SetDescription("Strainer blocked."); },
        [&] { form->PickStatus(0); },
        [&] { form->PickAssignee(0); },
        [&] { form->SetNewPriority("   "); },
        [&] {
            // Picking the priority alone would complete the form, because the hours start at the
            // project's default, and the save would go through. The hours are therefore emptied in
            // the same step.
            form->PickPriority(0);
            form->SetHoursText("");
        },
        [&] { form->SetHoursText("-"); },
    };
    for (const auto& fill : fills) {
        fill();
        Await(form->SaveAsync());
    }
    EXPECT_EQ(dialogs.Messages,
              QStringList({AppResources::ErrorDescriptionRequired(), AppResources::ErrorDescriptionRequired(),
                           AppResources::ErrorStatusRequired(), AppResources::ErrorAssignedToRequired(),
                           AppResources::ErrorPriorityRequired(), AppResources::ErrorPriorityRequired(),
                           AppResources::ErrorHoursRequired(), AppResources::ErrorHoursRequired()}));
    EXPECT_EQ(dialogs.Captions.count(AppResources::TitleError()), 8);
    // The checks run before anything is sent, so even the later, nearly complete saves leave no
    // request.
    EXPECT_EQ(server.Requests().size(), 0);
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_TRUE(announced.Added.isEmpty());
    EXPECT_EQ(announced.Closed, 0);
    // The click is logged only once the inputs have passed, so refused saves must not show up in
    // the log.
    EXPECT_FALSE(log.Contains("Save new issue clicked"));

    // A status that is none of the project's counts as missing.
    form->SetHoursText("1");
    form->SetStatus("Reopened");
    Await(form->SaveAsync());
    EXPECT_EQ(dialogs.Messages.last(), AppResources::ErrorStatusRequired());
    EXPECT_EQ(server.Requests().size(), 0);
}

TEST_F(AddIssueTest, AnyNumberOfHoursIsSavedAndOnlyAnEntryThatHoldsNoneIsRefused)
{
    struct Case
    {
        QString Typed;
        std::optional<double> Saved; ///< none where the form refuses
    };
    // The rule is whether the text holds a number, not how large it is: 0, -1 and 0.0099 are all
    // saved. "1e999" is too large for a double and so counts as holding none.
    const Case cases[] = {
        {"", std::nullopt},      {"abc", std::nullopt},
        {"1e999", std::nullopt}, {"12,5", std::nullopt},
        {"-", std::nullopt},     {"0", 0},
        {"0.0099", 0.0099},      {"-1", -1},
        {"0.01", 0.01},          {" 8 ", 8},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Typed.toStdString());
        // A new form for each row, so no hours or other inputs carry over from the one before.
        const auto form = Form(ParentEntityType::Project);
        Announced<Issue> announced(context->Hub(), MessageIds::IssueAdded, *form);
        Fill(*form);
        // Typed over a number the form held, which must not be what is saved instead.
        form->SetHoursText("3");
        form->SetHoursText(each.Typed);
        dialogs.Messages.clear();
        server.ClearRequests();
        Await(form->SaveAsync());
        if (!each.Saved) {
            EXPECT_EQ(dialogs.Messages, QStringList(AppResources::ErrorHoursRequired()));
            EXPECT_TRUE(server.Requests().isEmpty());
            EXPECT_TRUE(announced.Added.isEmpty());
            continue;
        }
        EXPECT_TRUE(dialogs.Messages.isEmpty());
        const auto sent = IssuesCreated();
        ASSERT_EQ(sent.size(), 1);
        // Compared exactly, so rounding on the way would show: 0.0099 must not arrive as 0.01.
        EXPECT_EQ(sent.first()["Hours"].toDouble(), *each.Saved);
        ASSERT_EQ(announced.Added.size(), 1);
        EXPECT_EQ(announced.Added.first()->Hours, *each.Saved);
    }
}

TEST_F(AddIssueTest, ADoubleTapCreatesOneIssueWithItsPhotosAndTheSystemAndProjectListItOnce)
{
    const auto system = TheSystem("CH-1 Chiller");
    const auto& project = *TheProject();
    // Counted before the save, because the demo project already has issues; the checks afterwards
    // ask for exactly one more.
    const int projectIssues = int(project.Issues->size());
    const int systemIssues = int(system->Issues->size());
    const auto form = Form(ParentEntityType::System, nullptr, system);
    Announced<Issue> announced(context->Hub(), MessageIds::IssueAdded, *form);
    Fill(*form);
    // Fill has already picked "High", so picked and typed priority are both set and the body shows
    // which one counts. The category is set up the same way.
    form->SetNewPriority("Critical");
    form->PickCategory(int(form->Categories().indexOf("Installation")));
    form->SetNewCategory("Commissioning");
    form->PickStatus(int(form->Statuses().indexOf("Awaiting Verification")));
    form->SetHoursText("2.5");
    // The two photos take different paths. The large one gets a low resolution copy and is sent as
    // two files, the small one goes as it is, which makes three uploads for two attachments.
    Attach(*form, "strainer.jpg", PaddedTo(DrawJpeg({3000, 2000}), 600'000));
    Attach(*form, "tag.jpg", DrawJpeg({400, 300}));
    server.ClearRequests();

    // Called twice with no wait between, so the second tap comes while the first save is still
    // under way. It must be dropped, not queued as another issue.
    form->save();
    form->save();
    // save() gives nothing to wait for, so the closing of the form is the sign that it has
    // finished. Settle() then leaves time for a second issue to turn up, if the second tap had
    // made one.
    ASSERT_TRUE(WaitUntil([&] { return announced.Closed > 0; }));
    Settle();

    const auto sent = IssuesCreated();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(Requests("POST", QString("/api/issues/AddToSystem/%1").arg(system->Id)).size(), 1);
    const auto& body = sent.first();
    EXPECT_EQ(body["IssueDescription"].toString(), "Condenser water strainer blocked.");
    EXPECT_EQ(body["IssueOwnerStatus"].toInt(), int(IssueStatusEnum::AwaitingVerification));
    EXPECT_EQ(body["Priority"].toString(), "Critical") << "typed wins over picked";
    EXPECT_EQ(body["Category"].toString(), "Commissioning");
    EXPECT_EQ(body["Hours"].toDouble(), 2.5);
    EXPECT_EQ(body["AssignedToIndividualEmail"].toString(), "kim.tanaka@ardentcontrols.example");
    EXPECT_FALSE(body["AssignedToIndividualId"].toString().isEmpty());
    EXPECT_NE(body["AssignedToCompanyId"].toInt(), 0);
    EXPECT_EQ(body["EnteredByEmail"].toString(), "sam.okafor@northbridge.example");
    // The form sends the bare prefix. The issue it announces later has an identifier starting with
    // "SAH-", which comes with the server's answer.
    EXPECT_EQ(body["IssueIdentifier"].toString(), "SAH");
    EXPECT_EQ(body["AssociatedWith"].toString(), "Project / Chilled Water / CH-1 Chiller");
    EXPECT_EQ(body["SystemId"].toInt(), system->Id);
    EXPECT_EQ(Bodies("POST", "/api/files/AddToIssue/").size(), 3) << "the large photo's copy, it, and the small one";

    ASSERT_EQ(announced.Added.size(), 1);
    const auto issue = announced.Added.first();
    EXPECT_GT(issue->Id, 0);
    EXPECT_LT(issue->Id, FirstTemporaryId);
    EXPECT_TRUE(issue->IssueIdentifier.startsWith("SAH-")) << issue->IssueIdentifier.toStdString();
    ASSERT_TRUE(issue->Files);
    // The low resolution copy is no attachment of its own; it shows only as a flag on the photo it
    // belongs to.
    ASSERT_EQ(issue->Files->size(), 2);
    EXPECT_EQ(issue->Files->at(0)->FileName, "strainer.jpg");
    EXPECT_TRUE(issue->Files->at(0)->HasLowResVersion);
    EXPECT_EQ(issue->Files->at(1)->FileName, "tag.jpg");
    EXPECT_FALSE(issue->Files->at(1)->HasLowResVersion);

    EXPECT_EQ(int(project.Issues->size()), projectIssues + 1);
    EXPECT_EQ(int(system->Issues->size()), systemIssues + 1);
    // An issue on a system is listed under the system and under the project, and each list must
    // hold it just once.
    EXPECT_EQ(Occurrences(project.Issues, issue), 1);
    EXPECT_EQ(Occurrences(system->Issues, issue), 1);
    EXPECT_EQ(records->FindIssue(issue->Id), issue);
    EXPECT_EQ(announced.Closed, 1);
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_EQ(Copies(), QStringList()) << "the server holds them all";
    EXPECT_TRUE(log.Contains(Format("Save new issue clicked on System {0}.", system->Id)));

    // The typed priority stays with the project on this device; the typed category goes into the issue only.
    EXPECT_TRUE(project.IssuePriorities->contains("Critical"));
    EXPECT_FALSE(project.IssueCategories->contains("Commissioning"));
    // From here on the checks ask records again and do not use the project reference taken
    // earlier, so they see what the device stored and not what was still in memory.
    Restart();
    EXPECT_TRUE(records->Project()->IssuePriorities->contains("Critical"));
    EXPECT_FALSE(records->Project()->IssueCategories->contains("Commissioning"));
    const auto stored = records->FindIssue(issue->Id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Priority, "Critical");
    EXPECT_EQ(stored->Category, "Commissioning");
}

TEST_F(AddIssueTest, OfflineTheIssueShowsThePrefixUntilTheSyncGivesItTheServersIdOnceEverywhere)
{
    const auto subSystem = TheSubSystem("AHU-1 Ward Supply", "Filter Bank");
    const auto& project = *TheProject();
    const int projectIssues = int(project.Issues->size());
    const auto form = Form(ParentEntityType::SubSystem, subSystem);
    Announced<Issue> announced(context->Hub(), MessageIds::IssueAdded, *form);
    Fill(*form);
    Attach(*form, "bags.jpg", PaddedTo(DrawJpeg({3000, 2000}), 600'000));
    // Switched off only after the photo is attached, so the issue and its photo both have to be
    // queued.
    server.SetOffline(true);
    Await(form->SaveAsync());
    ASSERT_TRUE(WaitUntil([&] { return announced.Closed > 0; }));

    ASSERT_EQ(announced.Added.size(), 1);
    const auto issue = announced.Added.first();
    EXPECT_GE(issue->Id, FirstTemporaryId) << "queued under a temporary id";
    // Without the server there is no number yet, so the prefix stands alone.
    EXPECT_EQ(issue->IssueIdentifier, "SAH");
    EXPECT_EQ(issue->AssociatedWith, "Project / Air Handling / AHU-1 Ward Supply / Filter Bank");
    ASSERT_EQ(issue->Files->size(), 1);
    EXPECT_EQ(Occurrences(subSystem->Issues, issue), 1);
    EXPECT_EQ(Occurrences(project.Issues, issue), 1);

    server.SetOffline(false);
    // The pass must update the object already in the lists. The same issue pointer is checked
    // before and after it, so a second object put beside the old one would show in the counts.
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    Settle();
    EXPECT_LT(issue->Id, FirstTemporaryId);
    EXPECT_TRUE(issue->IssueIdentifier.startsWith("SAH-")) << issue->IssueIdentifier.toStdString();
    EXPECT_EQ(int(project.Issues->size()), projectIssues + 1);
    EXPECT_EQ(Occurrences(project.Issues, issue), 1);
    EXPECT_EQ(Occurrences(subSystem->Issues, issue), 1);
    EXPECT_EQ(records->FindIssue(issue->Id), issue);
    ASSERT_TRUE(issue->Files);
    ASSERT_EQ(issue->Files->size(), 1) << "the photo, once";
    EXPECT_LT(issue->Files->first()->Id, FirstTemporaryId);
    // The queued photo belonged to an issue with a temporary id. Once that id changes, the file
    // has to follow, or it would point at an issue that no longer exists under that number.
    EXPECT_EQ(issue->Files->first()->IssueId, issue->Id);

    // The next edit goes to the server's issue.
    server.ClearRequests();
    issue->IssueDescription = "Strainer cleared, flow restored.";
    EXPECT_TRUE(Await(context->Facade().Issues().UpdateAsync(issue, false)));
    // The route holds the new id, so the edit reaches the issue on the server and not the
    // temporary one.
    EXPECT_EQ(Requests("PUT", QString("/api/issues/%1").arg(issue->Id)).size(), 1);
}

TEST_F(AddIssueTest, TheIssueNamesWhereItBelongsAndATaskIssueOnlyTheTasksNearestParent)
{
    const auto system = TheSystem("CH-1 Chiller");
    const auto subSystem = TheSubSystem("CH-1 Chiller", "Evaporator");
    const auto onSubSystem = TheTask("Airflow measurement at design speed");
    const auto onProject = TheTask("Review operation and maintenance manuals");
    const auto onSystem = TheTask("Witness manufacturer's start-up");
    // A task that names a sub-system and the project as well goes by the sub-system.
    onSubSystem->ProjectId = TheProject()->Id;
    // For a task only the last part between semicolons counts, trimmed: this text gives "Fan
    // array". The next one, ";;", has no part with text in it and is sent as it stands, and the
    // null one becomes an empty string.
    onSubSystem->AssociatedWith = "AHU-1;Supply Fan; Fan array ";
    onProject->AssociatedWith = ";;";
    onSystem->AssociatedWith = QString();
    struct Case
    {
        ParentEntityType Type;
        std::shared_ptr<Task> OnTask;
        QString Route;
        QString AssociatedWith;
        // Just one of the three is set in each row, and the others must be 0. For an issue on a
        // task it is the id of the task's parent, while the task's own id goes into TaskId.
        int SubSystemId, ProjectId, SystemId;
    };
    const Case cases[] = {
        {ParentEntityType::Project, nullptr, "AddToProject", "Project", 0, TheProject()->Id, 0},
        {ParentEntityType::System, nullptr, "AddToSystem", "Project / Chilled Water / CH-1 Chiller", 0, 0, system->Id},
        {ParentEntityType::SubSystem, nullptr, "AddToSubSystem", "Project / Chilled Water / CH-1 Chiller / Evaporator",
         subSystem->Id, 0, 0},
        {ParentEntityType::Task, onSubSystem, "AddToTask", "Fan array", onSubSystem->SubSystemId, 0, 0},
        {ParentEntityType::Task, onProject, "AddToTask", ";;", 0, TheProject()->Id, 0},
        {ParentEntityType::Task, onSystem, "AddToTask", "", 0, 0, onSystem->SystemId},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.Route + " " + each.AssociatedWith).toStdString());
        const auto form = Form(each.Type, subSystem, system, each.OnTask);
        Fill(*form);
        server.ClearRequests();
        Await(form->SaveAsync());
        const auto sent = IssuesCreated();
        ASSERT_EQ(sent.size(), 1);
        // The route ends in the id of the form's own parent, so for a task it is the task's id
        // even though the body names the task's parent.
        EXPECT_EQ(Requests("POST", QString("/api/issues/%1/%2").arg(each.Route).arg(form->ParentId())).size(), 1);
        // Needed for the row with the empty text: toString() also gives an empty string for a JSON
        // null or a missing field, so the comparison below could not tell them apart.
        EXPECT_TRUE(sent.first()["AssociatedWith"].isString());
        EXPECT_EQ(sent.first()["AssociatedWith"].toString(), each.AssociatedWith);
        EXPECT_EQ(sent.first()["SubSystemId"].toInt(), each.SubSystemId);
        EXPECT_EQ(sent.first()["ProjectId"].toInt(), each.ProjectId);
        EXPECT_EQ(sent.first()["SystemId"].toInt(), each.SystemId);
        EXPECT_EQ(sent.first()["TaskId"].toInt(), each.OnTask ? each.OnTask->Id : 0);
    }
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

TEST_F(AddIssueTest, ATaskWithoutAParentTakesNoIssueAndTheFormStaysOpenWithItsTypedPriorityKept)
{
    const auto task = TheTask("Seasonal commissioning plan");
    // With all three ids at 0 the task belongs to nothing, so every input passes its check and the
    // save fails only when the issue is to be created.
    task->ProjectId = 0;
    task->SystemId = 0;
    task->SubSystemId = 0;
    const auto form = Form(ParentEntityType::Task, nullptr, nullptr, task);
    Announced<Issue> announced(context->Hub(), MessageIds::IssueAdded, *form);
    Fill(*form);
    form->SetNewPriority("Blocker");
    server.ClearRequests();
    Await(form->SaveAsync());

    EXPECT_EQ(dialogs.Messages, QStringList(AppResources::ErrorCreatingIssue()));
    EXPECT_TRUE(log.Contains(Format("There was an error creating an issue on task {0}.", task->Id)));
    EXPECT_TRUE(IssuesCreated().isEmpty());
    EXPECT_TRUE(announced.Added.isEmpty());
    EXPECT_EQ(announced.Closed, 0);
    EXPECT_FALSE(form->Saving());
    EXPECT_EQ(dialogs.BusyOpen, 0);
    // The typed priority joins the project's list before the issue is created, so it stays there
    // although the save failed.
    EXPECT_EQ(TheProject()->IssuePriorities->count("Blocker"), 1);

    // Tried again, the typed priority is not listed twice, on the device either.
    Await(form->SaveAsync());
    // The second message shows that the form could be saved again and got as far as the same
    // error, which makes the count below meaningful.
    EXPECT_EQ(dialogs.Messages.size(), 2);
    EXPECT_EQ(TheProject()->IssuePriorities->count("Blocker"), 1);
    Restart();
    EXPECT_EQ(records->Project()->IssuePriorities->count("Blocker"), 1);
}

TEST_F(AddIssueTest, AttachmentsThatWentNowhereAreToldOnceAndTheIssueStands)
{
    const auto form = Form(ParentEntityType::Project);
    Announced<Issue> announced(context->Hub(), MessageIds::IssueAdded, *form);
    Fill(*form);
    // Two of the three files will be missing, with a good one between them. That shows the first
    // failure does not stop the rest, and that two failures still give a single message.
    Attach(*form, "a.jpg", DrawJpeg({200, 100}));
    Attach(*form, "plan.pdf", "plan");
    Attach(*form, "c.jpg", DrawJpeg({200, 100}));
    // Deleted from outside the app before the save: there is nothing to send, nor to queue.
    QFile::remove(QDir(App::Folders::Data()).filePath("a.jpg"));
    QFile::remove(QDir(App::Folders::Data()).filePath("c.jpg"));
    Await(form->SaveAsync());

    // The user sees one message for both files; which ones failed is found only in the log.
    EXPECT_EQ(dialogs.Messages, QStringList(AppResources::LabelAddingFile()));
    ASSERT_EQ(announced.Added.size(), 1);
    // Only what was really sent is listed on the issue, so the two lost photos leave no empty
    // entries.
    ASSERT_EQ(announced.Added.first()->Files->size(), 1);
    EXPECT_EQ(announced.Added.first()->Files->first()->FileName, "plan.pdf");
    EXPECT_EQ(announced.Closed, 1);
    EXPECT_TRUE(log.Contains("Error uploading a.jpg"));
    EXPECT_TRUE(log.Contains("Error uploading c.jpg"));
}

TEST_F(AddIssueTest, CancelDeletesTheCopiesAndClosesWithoutSendingAnything)
{
    const auto subSystem = TheSubSystem("CH-1 Chiller", "Evaporator");
    const auto form = Form(ParentEntityType::SubSystem, subSystem);
    Announced<Issue> announced(context->Hub(), MessageIds::IssueAdded, *form);
    Fill(*form);
    // Attaching puts a copy of each file on the device at once, before any save, so cancelling has
    // something to clean up.
    Attach(*form, "a.jpg", DrawJpeg({200, 100}));
    Attach(*form, "b.pdf", "b");
    server.ClearRequests();
    // Nothing is awaited afterwards, so the deletion, the log entry and the closing must all be
    // done when cancel() returns. The form is completely filled in, which shows that cancelling
    // does not save it.
    form->cancel();

    EXPECT_EQ(Copies(), QStringList());
    EXPECT_TRUE(log.Contains(Format("Cancel new issue clicked on SubSystem {0}.", subSystem->Id)));
    EXPECT_EQ(announced.Closed, 1);
    EXPECT_TRUE(server.Requests().isEmpty());
}

} // namespace
} // namespace Vontarel::Testing
