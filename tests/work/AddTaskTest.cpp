// The new-task form against the development server, with the real app's services on the demo hospital: what it
// offers, the checks of its save, the task it builds under each kind of parent, and what becomes of the task and
// its attachments online, offline and after the synchronisation pass.

#include "App/Folders.h"
#include "FormFixture.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Pictures.h"
#include "Resx/AppResources.h"
#include "ViewModels/Work/AddTaskViewModel.h"
#include "ViewModels/Work/WorkViewModel.h"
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
using ViewModels::AddTaskViewModel;
namespace MessageIds = Messaging::MessageIds;

const QString Kim = QStringLiteral("kim.tanaka@ardentcontrols.example");
// Splits ids in two: a record the server has taken has an id below this, and one queued on the
// device has this or above. 999'999'999 still counts as a server id, and 1'000'000'000 is already
// temporary.
constexpr int FirstTemporaryId = 1'000'000'000;

// Each test builds its own forms through Form, and most fill them with Fill, so that a test states
// just the input it is about. Announced objects are set up before the save or cancel they watch,
// since they have to be listening when it happens.
class AddTaskTest : public FormTest
{
protected:
    // Both records are optional so that a test can leave out the one its type needs; the
    // constructor then throws ArgumentError. The project always comes from records, so the case
    // without a project has to call the constructor itself.
    std::unique_ptr<AddTaskViewModel> Form(ParentEntityType type, std::shared_ptr<SubSystem> subSystem = {},
                                           std::shared_ptr<System> system = {})
    {
        return std::make_unique<AddTaskViewModel>(Screen(), records, type, subSystem, system);
    }

    /// The three required picks and texts, as a user makes them; the hours are the project's default.
    static void Fill(AddTaskViewModel& form)
    {
        // The tests that restart the app find their tasks again by this exact text, so a change
        // here has to be made in those searches too.
        form.SetDescription("Balance the secondary chilled water circuit.");
        // A status that is not offered gives index -1, which PickStatus ignores. The form would
        // then refuse the save for want of a status, and the failure would show there and not
        // here.
        form.PickStatus(int(form.Statuses().indexOf("Not Started")));
        form.PickAssignee(int(form.Users().indexOf(Kim)));
    }

    // The path is the part that AddToProject, AddToSystem and AddToSubSystem share, so one count
    // covers all three parents. Attachments go to /api/files/ and stay out of it.
    QList<QJsonObject> TasksCreated() const { return Bodies("POST", "/api/tasks/AddTo"); }
};

TEST_F(AddTaskTest, OpensOnTheRecordOfItsParentTypeAndRefusesAMissingOne)
{
    const auto system = TheSystem("CH-1 Chiller");
    const auto subSystem = TheSubSystem("CH-1 Chiller", "Evaporator");
    struct Case
    {
        ParentEntityType Type;
        bool WithRecords; ///< a sub-system and a system are both passed
        // 0 for the types that have no record of their own in the form, even where a system and a
        // sub-system were passed.
        int ParentId;
        QString Parameter; ///< empty where the form opens
        QString Message;
    };
    // Issue and Task open although no record stands behind them; the form refuses just a null
    // system or sub-system of its own type. That an Issue cannot take a task comes out later, at
    // the save.
    const Case cases[] = {
        {ParentEntityType::Project, false, TheProject()->Id, "", ""},
        {ParentEntityType::System, true, system->Id, "", ""},
        {ParentEntityType::SubSystem, true, subSystem->Id, "", ""},
        {ParentEntityType::Issue, true, 0, "", ""},
        {ParentEntityType::Task, false, 0, "", ""},
        {ParentEntityType::System, false, 0, "system", "System may not be null if type is system."},
        {ParentEntityType::SubSystem, false, 0, "subSystem", "SubSystem may not be null if type is sub system."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.Type));
        // Both outcomes run through the same block. A case that should throw but opens fails on
        // its non-empty Parameter, and one that should open but throws fails in the handler, where
        // the expected Parameter is empty.
        try {
            const auto form = each.WithRecords ? Form(each.Type, subSystem, system) : Form(each.Type);
            EXPECT_TRUE(each.Parameter.isEmpty()) << "opened";
            EXPECT_EQ(form->ParentId(), each.ParentId);
            EXPECT_EQ(form->ParentType(), each.Type);
            // Only the record of the type is kept.
            EXPECT_EQ(form->Parent().System != nullptr, each.Type == ParentEntityType::System);
            EXPECT_EQ(form->Parent().SubSystem != nullptr, each.Type == ParentEntityType::SubSystem);
            EXPECT_EQ(form->Parent().Project, TheProject());
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.Parameter(), each.Parameter);
            EXPECT_EQ(error.Message(), each.Message);
        }
    }
    try {
        AddTaskViewModel form(Screen(), nullptr, ParentEntityType::Project, nullptr, nullptr);
        ADD_FAILURE() << "opened without a project";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "project");
        EXPECT_EQ(error.Message(), "Project is required.");
    }
}

TEST_F(AddTaskTest, OffersTheProjectsCategoriesOnceEachAndStartsFromItsDefaults)
{
    auto& project = *TheProject();
    // The project is the live object that records holds, so its own worklist is put aside while
    // the made-up one stands in for it.
    const auto keptWorklist = project.Worklist;
    QList<std::shared_ptr<Task>> worklist;
    // Eight tasks give three categories: the two later "Pre-Functional" entries are repeats, and
    // the empty, the null and the space-and-tab texts are blank. "documentation" stays beside
    // "Documentation".
    for (const QString& category :
         {QString("Pre-Functional"), QString("Pre-Functional"), QString(""), QString("Documentation"), QString("  \t"),
          QString(), QString("documentation"), QString("Pre-Functional")}) {
        auto task = std::make_shared<Task>();
        task->TaskCategory = category;
        worklist.append(task);
    }
    project.Worklist = worklist;
    project.DefaultTaskHours = 2.75;
    // The form reads the clock while it is built, so the exact due date cannot be known. Times
    // taken just before and just after give the range it must fall in, each moved on by seven days
    // of ticks.
    const auto before = DateTime::UtcNow();
    const auto form = Form(ParentEntityType::Project);
    const auto after = DateTime::UtcNow();
    // Put back before the checks, which therefore also show that the form took its categories when
    // it was built and does not follow the worklist afterwards.
    project.Worklist = keptWorklist;

    EXPECT_EQ(form->NavBarTitle(), "Add Work");
    EXPECT_EQ(form->Categories(), QStringList({"Pre-Functional", "Documentation", "documentation"}))
        << "in the order they first come, letter case told apart, blanks left out";
    EXPECT_EQ(form->Statuses(), QStringList({"Complete", "In Progress", "Not Started"}));
    const qint64 week = 7 * DateTime::TicksPerDay;
    EXPECT_GE(form->DueDate().Ticks(), before.Ticks() + week);
    EXPECT_LE(form->DueDate().Ticks(), after.Ticks() + week);
    EXPECT_EQ(form->Hours(), 2.75);
    EXPECT_EQ(form->HoursText(), "2.75");
    // isNull is stricter than isEmpty: an empty text set by the form would fail here, as it would
    // no longer tell "not chosen" from "chosen as blank".
    for (const QString& unset : {form->Category(), form->NewCategory(), form->Description(), form->Status(),
                                 form->AssignedTo(), form->AssignedToId()})
        EXPECT_TRUE(unset.isNull());
    EXPECT_EQ(form->CategoryIndex(), -1);
    EXPECT_EQ(form->StatusIndex(), -1);
    EXPECT_EQ(form->AssigneeIndex(), -1);
    EXPECT_TRUE(form->Attachments()->Rows().isEmpty());

    // A project without tasks or users offers empty lists.
    project.Worklist.reset();
    project.Users.reset();
    const auto bare = Form(ParentEntityType::Project);
    EXPECT_EQ(bare->Categories(), QStringList());
    EXPECT_EQ(bare->Users(), QStringList());
    bare->SetAssignedTo(Kim);
    // With no user list at all, looking up the address must end in no id, not in an access through
    // the null list.
    EXPECT_TRUE(bare->AssignedToId().isNull());
}

TEST_F(AddTaskTest, PickingTakesTheEntryAtItsIndexAndAnAssigneeIsTheFirstUserWithThatAddress)
{
    auto& project = *TheProject();
    // The twin copies the first user's address and differs in its id. Picking the twin, the last
    // entry, must still give the first user's id, because the pick passes on an address and the id
    // is looked up from the front of the list.
    auto twin = std::make_shared<ApplicationUser>(*project.Users->first());
    twin->Id = "twin";
    project.Users->append(twin);
    const auto& first = *project.Users->first();

    const auto form = Form(ParentEntityType::Project);
    QSignalSpy assigned(form.get(), &AddTaskViewModel::assignedToChanged);
    QSignalSpy status(form.get(), &AddTaskViewModel::statusChanged);
    form->PickAssignee(int(project.Users->size()) - 1);
    EXPECT_EQ(form->AssignedTo(), first.Email);
    EXPECT_EQ(form->AssignedToId(), first.Id);
    EXPECT_EQ(assigned.size(), 1);

    // Picked again, the same address announces nothing but is looked up again.
    project.Users->first()->Id = "renamed";
    form->PickAssignee(0);
    EXPECT_EQ(assigned.size(), 1);
    EXPECT_EQ(form->AssignedToId(), "renamed");
    // An address that nobody has leaves no stale id behind.
    form->SetAssignedTo("nobody@example.com");
    EXPECT_TRUE(form->AssignedToId().isNull());

    form->PickStatus(1);
    EXPECT_EQ(form->Status(), "In Progress");
    form->PickStatus(1);
    // Three statuses make 0 to 2 the valid indexes, so 3 is the first one past the end. These
    // picks, and the repeated pick of 1 above, change nothing, which leaves one signal in all.
    for (const int outside : {-1, 3, 99})
        form->PickStatus(outside);
    EXPECT_EQ(form->StatusIndex(), 1);
    EXPECT_EQ(status.size(), 1);
}

TEST_F(AddTaskTest, EachSaveTellsOnlyTheFirstMissingInputAndSendsNothing)
{
    const auto form = Form(ParentEntityType::System, nullptr, TheSystem("CH-1 Chiller"));
    Announced<Task> announced(context->Hub(), MessageIds::TaskAdded, *form);
    server.ClearRequests();
    // The steps add up on one form, so their order matters. Saves 1 and 2 lack a description, 3 a
    // status, and 4 still does because "Reopened" is not among the offered ones; 5 lacks an
    // assignee, and 6 has too few hours.
    const std::function<void()> fills[] = {
        [] {},
        [&] { form->SetDescription(" \n\t "); },
        [&] { form->SetDescription("Balance the circuit."); },
        [&] { form->SetStatus("Reopened"); },
        [&] { form->PickStatus(0); },
        [&] {
            form->PickAssignee(0);
            form->SetHoursText("0");
        },
    };
    for (const auto& fill : fills) {
        fill();
        Await(form->SaveAsync());
    }
    EXPECT_EQ(dialogs.Messages,
              QStringList({AppResources::ErrorDescriptionRequired(), AppResources::ErrorDescriptionRequired(),
                           AppResources::ErrorStatusRequired(), AppResources::ErrorStatusRequired(),
                           AppResources::ErrorAssignedToRequired(), AppResources::ErrorHoursMinimumError()}));
    EXPECT_EQ(dialogs.Captions.count(AppResources::TitleError()), 6);
    // Requests were cleared after the form opened, so zero means that none of the six saves got as
    // far as the server.
    EXPECT_EQ(server.Requests().size(), 0);
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_TRUE(announced.Added.isEmpty());
    EXPECT_EQ(announced.Closed, 0);
    EXPECT_FALSE(form->Saving());
    // The click is logged once the checks have passed, so a refused save leaves no such line.
    EXPECT_FALSE(log.Contains("Save new task clicked"));
}

TEST_F(AddTaskTest, OnlyHoursTypedAsAtLeastAHundredthAreSavedAndAsTyped)
{
    struct Case
    {
        QString Typed;
        std::optional<double> Saved; ///< none where the form refuses
    };
    // 0.0099 and 0.01 stand on either side of the limit. "1e3" is refused although it could be
    // read as 1000, "1e999" is beyond what a double holds, and "12,5" must become neither 12.5 nor
    // 125. Spaces around a number do no harm, as " 8 " shows.
    const Case cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1e999", std::nullopt},
        {"1e3", std::nullopt},
        {"-1", std::nullopt},
        {"0.0099", std::nullopt},
        {"12,5", std::nullopt},
        {"0.01", 0.01},
        {"0.5", 0.5},
        {" 8 ", 8},
        {"1234.5", 1234.5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Typed.toStdString());
        const auto form = Form(ParentEntityType::Project);
        Announced<Task> announced(context->Hub(), MessageIds::TaskAdded, *form);
        Fill(*form);
        // Typed over a number the form held, which must not be what is saved instead.
        form->SetHoursText("3");
        form->SetHoursText(each.Typed);
        EXPECT_EQ(form->HoursText(), each.Typed) << "the text stays as typed";
        // Messages and requests pile up over the whole test. Without clearing both, a case would
        // be judged by what the cases before it left.
        dialogs.Messages.clear();
        server.ClearRequests();
        Await(form->SaveAsync());
        if (!each.Saved) {
            EXPECT_EQ(dialogs.Messages, QStringList(AppResources::ErrorHoursMinimumError()));
            EXPECT_TRUE(server.Requests().isEmpty());
            EXPECT_TRUE(announced.Added.isEmpty());
            continue;
        }
        EXPECT_TRUE(dialogs.Messages.isEmpty());
        const auto sent = TasksCreated();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first()["Hours"].toDouble(), *each.Saved);
        ASSERT_EQ(announced.Added.size(), 1);
        EXPECT_EQ(announced.Added.first()->Hours, *each.Saved);
    }
}

TEST_F(AddTaskTest, TheTaskGoesUnderItsParentWithThePlaceThePicksAndTheDueDatePicked)
{
    const auto system = TheSystem("CH-1 Chiller");
    const auto subSystem = TheSubSystem("CH-1 Chiller", "Evaporator");
    struct Case
    {
        ParentEntityType Type;
        QString Route;
        QString AssociatedWith;
        int SubSystemId, ProjectId, SystemId;
        QString NewCategory; ///< typed over the picked "Documentation"; blank ones give way to it
        QString Category;
        QString Status;
        TaskStatus Saved;
    };
    // Every case is given both the system and the sub-system, yet just the parent's own id may be
    // sent. Under the system, SystemId is its id while SubSystemId and ProjectId are 0, though the
    // task's place names the system's whole path.
    const Case cases[] = {
        {ParentEntityType::Project, "AddToProject", "Project", 0, TheProject()->Id, 0, "", "Documentation", "Complete",
         TaskStatus::Complete},
        {ParentEntityType::System, "AddToSystem", "Project / Chilled Water / CH-1 Chiller", 0, 0, system->Id, "  ",
         "Documentation", "In Progress", TaskStatus::InProgress},
        {ParentEntityType::SubSystem, "AddToSubSystem", "Project / Chilled Water / CH-1 Chiller / Evaporator",
         subSystem->Id, 0, 0, "Seasonal", "Seasonal", "Not Started", TaskStatus::NotStarted},
    };
    QList<DateTime> dueDates;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Route.toStdString());
        const auto form = Form(each.Type, subSystem, system);
        Announced<Task> announced(context->Hub(), MessageIds::TaskAdded, *form);
        Fill(*form);
        form->PickStatus(int(form->Statuses().indexOf(each.Status)));
        form->PickCategory(int(form->Categories().indexOf("Documentation")));
        form->SetNewCategory(each.NewCategory);
        form->SetHoursText("6.5");
        // Each case picks a later day than the one before: 30, 31 and 32 days past the default,
        // which is itself a week ahead. The dates are thus distinct and rising, which the
        // comparison after the restart relies on.
        const auto picked
            = DateTime::FromTicks(form->DueDate().Ticks() + (30 + dueDates.size()) * DateTime::TicksPerDay);
        dueDates.append(picked);
        // The answer has to be waiting before the edit begins, as the edit takes its date from the
        // dialog.
        dialogs.Answer(picked);
        Await(form->EditDueDateAsync());
        EXPECT_EQ(form->DueDate(), picked);
        server.ClearRequests();
        Await(form->SaveAsync());

        const auto sent = TasksCreated();
        ASSERT_EQ(sent.size(), 1);
        // TasksCreated matches any kind of parent, so the exact route and the parent's id at its
        // end are checked on their own.
        EXPECT_EQ(Requests("POST", QString("/api/tasks/%1/%2").arg(each.Route).arg(form->ParentId())).size(), 1);
        const auto& body = sent.first();
        EXPECT_EQ(body["AssociatedWith"].toString(), each.AssociatedWith);
        // toInt gives 0 for an absent or null value too, so an expected 0 holds whether the id is
        // sent as 0 or left out.
        EXPECT_EQ(body["SubSystemId"].toInt(), each.SubSystemId);
        EXPECT_EQ(body["ProjectId"].toInt(), each.ProjectId);
        EXPECT_EQ(body["SystemId"].toInt(), each.SystemId);
        EXPECT_EQ(body["TaskCategory"].toString(), each.Category);
        EXPECT_EQ(body["TaskStatus"].toInt(), int(each.Saved));
        EXPECT_EQ(body["TaskDescription"].toString(), "Balance the secondary chilled water circuit.");
        EXPECT_EQ(body["AssignedToEmail"].toString(), Kim);
        EXPECT_FALSE(body["AssignedToId"].toString().isEmpty());
        EXPECT_EQ(body["EnteredByEmail"].toString(), "sam.okafor@northbridge.example");
        EXPECT_EQ(body["Hours"].toDouble(), 6.5);
        ASSERT_EQ(announced.Added.size(), 1);
        const auto task = announced.Added.first();
        EXPECT_EQ(task->DueDate, picked);
        // Above 0 and below the temporary range: the announced task already has the id the server
        // gave it.
        EXPECT_GT(task->Id, 0);
        EXPECT_LT(task->Id, FirstTemporaryId);
        EXPECT_EQ(announced.Closed, 1);
        EXPECT_TRUE(log.Contains(
            Format("Save new task clicked on {0} {1}.", Converters::ParentTypeName(each.Type), form->ParentId())));
    }
    EXPECT_TRUE(dialogs.Messages.isEmpty());

    // What the server took is what the device keeps.
    Restart();
    QList<DateTime> kept;
    for (const auto& task : *records->Project()->Worklist)
        if (task->TaskDescription == "Balance the secondary chilled water circuit.") {
            kept.append(task->DueDate);
            EXPECT_EQ(task->Hours, 6.5);
        }
    // The order of the reloaded worklist is not relied on, so the dates are sorted into the rising
    // order in which they were picked. Equal lists then mean that three tasks were kept, no more
    // and no fewer, each with its due date exact to the tick.
    std::sort(kept.begin(), kept.end(), [](DateTime a, DateTime b) { return a.Ticks() < b.Ticks(); });
    EXPECT_EQ(kept, dueDates);
}

TEST_F(AddTaskTest, AParentTypeThatTakesNoTasksFailsTheSaveAndKeepsTheFormOpen)
{
    // An issue gets past the constructor and, once filled, past the input checks too. The save
    // therefore fails after the click is accepted, which is a different path from a missing input.
    const auto form = Form(ParentEntityType::Issue);
    Announced<Task> announced(context->Hub(), MessageIds::TaskAdded, *form);
    Fill(*form);
    server.ClearRequests();
    Await(form->SaveAsync());

    EXPECT_EQ(dialogs.Messages, QStringList(AppResources::ErrorCreatingTask()));
    EXPECT_TRUE(log.Contains("There was an error creating a task on Issue 0."));
    EXPECT_TRUE(TasksCreated().isEmpty());
    EXPECT_TRUE(announced.Added.isEmpty());
    EXPECT_EQ(announced.Closed, 0);
    // The failure has to undo what the save began, both the saving flag and the busy display, so
    // that the form left open can be used again.
    EXPECT_FALSE(form->Saving());
    EXPECT_EQ(dialogs.BusyOpen, 0);
}

TEST_F(AddTaskTest, ADoubleTapCreatesOneTaskWithItsPhotosAndTheSystemAndProjectListItOnce)
{
    const auto system = TheSystem("CH-1 Chiller");
    const auto& project = *TheProject();
    // The lists are live and grow with the save, so their sizes are noted beforehand.
    const int projectTasks = int(project.Worklist->size());
    const int systemTasks = int(system->Tasks->size());
    const auto form = Form(ParentEntityType::System, nullptr, system);
    Announced<Task> announced(context->Hub(), MessageIds::TaskAdded, *form);
    Fill(*form);
    form->PickCategory(int(form->Categories().indexOf("Functional Test")));
    EXPECT_EQ(form->Category(), "Functional Test") << form->Categories().join(", ").toStdString();
    // The first photo is large enough to get a low-resolution copy, and the second is not. That
    // makes three uploads for two attachments.
    Attach(*form, "strainer.jpg", PaddedTo(DrawJpeg({3000, 2000}), 600'000));
    Attach(*form, "tag.jpg", DrawJpeg({400, 300}));
    server.ClearRequests();

    // Nothing is awaited between the two calls, so the second comes while the first save is still
    // under way.
    form->save();
    form->save();
    ASSERT_TRUE(WaitUntil([&] { return announced.Closed > 0; }));
    // Closing ends the first save. Settling afterwards gives a second one time to show itself
    // before anything is counted.
    Settle();

    ASSERT_EQ(TasksCreated().size(), 1);
    EXPECT_EQ(Requests("POST", QString("/api/tasks/AddToSystem/%1").arg(system->Id)).size(), 1);
    EXPECT_EQ(Bodies("POST", "/api/files/AddToTask/").size(), 3) << "the large photo's copy, it, and the small one";

    ASSERT_EQ(announced.Added.size(), 1);
    const auto task = announced.Added.first();
    EXPECT_GT(task->Id, 0);
    EXPECT_LT(task->Id, FirstTemporaryId);
    EXPECT_EQ(task->SystemId, system->Id);
    ASSERT_TRUE(task->Files);
    // The low-resolution copy was uploaded but is not listed as a file of the task; the photo it
    // belongs to is marked with HasLowResVersion.
    ASSERT_EQ(task->Files->size(), 2);
    EXPECT_EQ(task->Files->at(0)->FileName, "strainer.jpg");
    EXPECT_TRUE(task->Files->at(0)->HasLowResVersion);
    EXPECT_EQ(task->Files->at(1)->FileName, "tag.jpg");
    EXPECT_FALSE(task->Files->at(1)->HasLowResVersion);

    EXPECT_EQ(int(project.Worklist->size()), projectTasks + 1);
    EXPECT_EQ(int(system->Tasks->size()), systemTasks + 1);
    // The size shows that one entry was added, and this shows that the entry is the announced
    // object itself. Both lists and FindTask must share that object, or a later change to the task
    // would reach just some of them.
    EXPECT_EQ(Occurrences(project.Worklist, task), 1);
    EXPECT_EQ(Occurrences(system->Tasks, task), 1);
    EXPECT_EQ(records->FindTask(task->Id), task);
    EXPECT_EQ(announced.Closed, 1);
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_EQ(Copies(), QStringList()) << "the server holds them all";
}

TEST_F(AddTaskTest, AttachmentsThatWentNowhereAreToldOnceAndTheTaskStands)
{
    const auto form = Form(ParentEntityType::Project);
    Announced<Task> announced(context->Hub(), MessageIds::TaskAdded, *form);
    Fill(*form);
    Attach(*form, "a.jpg", DrawJpeg({200, 100}));
    Attach(*form, "plan.pdf", "plan");
    Attach(*form, "c.jpg", PaddedTo(DrawJpeg({3000, 2000}), 600'000));
    // Deleted from outside the app before the save: there is nothing to send, nor to queue.
    QFile::remove(QDir(App::Folders::Data()).filePath("a.jpg"));
    QFile::remove(QDir(App::Folders::Data()).filePath("c.jpg"));
    Await(form->SaveAsync());

    // Two attachments fail, and c.jpg would have gone up with a low-resolution copy as well, yet
    // the user gets a single message. The log names each file.
    EXPECT_EQ(dialogs.Messages, QStringList(AppResources::LabelAddingFile()));
    ASSERT_EQ(announced.Added.size(), 1);
    // Just the file that reached the server is listed, so the task does not point to photos that
    // exist nowhere.
    ASSERT_EQ(announced.Added.first()->Files->size(), 1);
    EXPECT_EQ(announced.Added.first()->Files->first()->FileName, "plan.pdf");
    EXPECT_EQ(announced.Closed, 1);
    EXPECT_TRUE(log.Contains("Error uploading a.jpg"));
    EXPECT_TRUE(log.Contains("Error uploading c.jpg"));
}

TEST_F(AddTaskTest, OfflineTheTaskAndItsPhotoWaitAndAfterTheSyncAreOneRecordUnderTheServersId)
{
    const auto subSystem = TheSubSystem("CH-1 Chiller", "Evaporator");
    const auto& project = *TheProject();
    const int projectTasks = int(project.Worklist->size());
    const int subSystemTasks = int(subSystem->Tasks->size());
    // Opened before the task exists, so that its groups must follow the save and the
    // synchronisation as they happen, not merely read a finished worklist.
    ViewModels::WorkViewModel workTab(Screen(), records, ParentEntityType::Project, nullptr, nullptr);
    const auto form = Form(ParentEntityType::SubSystem, subSystem);
    Announced<Task> announced(context->Hub(), MessageIds::TaskAdded, *form);
    Fill(*form);
    form->SetNewCategory("Seasonal");
    Attach(*form, "coil.jpg", PaddedTo(DrawJpeg({3000, 2000}), 600'000));
    // The connection goes after the form is open and the photo attached, so the save is the first
    // step that has to do without the server.
    server.SetOffline(true);
    Await(form->SaveAsync());
    ASSERT_TRUE(WaitUntil([&] { return announced.Closed > 0; }));

    ASSERT_EQ(announced.Added.size(), 1);
    const auto task = announced.Added.first();
    EXPECT_GE(task->Id, FirstTemporaryId) << "queued under a temporary id";
    EXPECT_EQ(task->AssociatedWith, "Project / Chilled Water / CH-1 Chiller / Evaporator");
    ASSERT_EQ(task->Files->size(), 1);
    EXPECT_EQ(Occurrences(subSystem->Tasks, task), 1);
    EXPECT_EQ(Occurrences(project.Worklist, task), 1);
    // Gives the number of "Seasonal" groups and how often the task stands in them. (1, 1) is
    // right; (2, 2) would mean a second group for the same category, and (1, 2) a task listed
    // twice in one.
    const auto groupsHolding = [&] {
        int groups = 0, held = 0;
        for (const auto* group : workTab.Groups())
            if (group->Category() == "Seasonal") {
                ++groups;
                held += int(group->Tasks().count(task));
            }
        return std::pair(groups, held);
    };
    EXPECT_EQ(groupsHolding(), std::pair(1, 1));

    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    Settle();
    // This is the object announced while offline, and its id has changed from a temporary one to
    // the server's. The synchronisation updates the record in place, so whoever already holds the
    // task sees the new id.
    EXPECT_LT(task->Id, FirstTemporaryId);
    EXPECT_EQ(Requests("POST", QString("/api/tasks/AddToSubSystem/%1").arg(subSystem->Id)).size(), 1);
    // One more than before the save, not two: the queued record must not stay in the list beside
    // the one from the server.
    EXPECT_EQ(int(project.Worklist->size()), projectTasks + 1);
    EXPECT_EQ(int(subSystem->Tasks->size()), subSystemTasks + 1);
    EXPECT_EQ(Occurrences(project.Worklist, task), 1);
    EXPECT_EQ(Occurrences(subSystem->Tasks, task), 1);
    EXPECT_EQ(records->FindTask(task->Id), task);
    EXPECT_EQ(groupsHolding(), std::pair(1, 1)) << "the work tab counts it once";
    ASSERT_TRUE(task->Files);
    ASSERT_EQ(task->Files->size(), 1) << "the photo, once";
    EXPECT_LT(task->Files->first()->Id, FirstTemporaryId);
    // The photo has to follow its task to the new id, or it would still belong to the temporary
    // one.
    EXPECT_EQ(task->Files->first()->TaskId, task->Id);

    // After a restart the device has the one task, with its photo, under the server's id.
    const int id = task->Id;
    Restart();
    // Counting by description finds a leftover under the temporary id as well, which a lookup by
    // the server's id would miss.
    int stored = 0;
    for (const auto& each : *records->Project()->Worklist)
        stored += each->TaskDescription == "Balance the secondary chilled water circuit." ? 1 : 0;
    EXPECT_EQ(stored, 1);
    const auto kept = records->FindTask(id);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(kept->Files);
    QStringList photos; // the low-resolution copy is the photo's, not one of the task's own
    for (const auto& file : *kept->Files)
        if (!file->IsLowResVersion)
            photos.append(file->FileName);
    EXPECT_EQ(photos, QStringList("coil.jpg"));
}

TEST_F(AddTaskTest, CancelDeletesTheCopiesAndClosesWithoutSendingAnything)
{
    const auto subSystem = TheSubSystem("CH-1 Chiller", "Evaporator");
    const auto form = Form(ParentEntityType::SubSystem, subSystem);
    Announced<Task> announced(context->Hub(), MessageIds::TaskAdded, *form);
    Fill(*form);
    Attach(*form, "a.jpg", DrawJpeg({200, 100}));
    Attach(*form, "b.pdf", "b");
    // The copies are made when a file is attached, not at the save, so a cancelled form has
    // something to clear away.
    EXPECT_EQ(Copies().size(), 2);
    server.ClearRequests();
    // Cancel finishes its work before it returns, so the checks follow without waiting.
    form->cancel();

    EXPECT_EQ(Copies(), QStringList());
    EXPECT_TRUE(log.Contains(Format("Cancel new task clicked on SubSystem {0}.", subSystem->Id)));
    EXPECT_EQ(announced.Closed, 1);
    EXPECT_TRUE(server.Requests().isEmpty());
}

} // namespace
} // namespace Vontarel::Testing
