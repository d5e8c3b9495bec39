/*
 * Opens a store on a database in a temporary folder and builds the sample project that tests put
 * into it. The constructor signs a user in and opens the store through Restart, which a test calls
 * again to read the same file with a new store. A test stores SampleProject, reads it back with
 * Stored, and compares the Whole form of both sides through SameProject. Tests rely on the ids,
 * links and list order of the sample, so a change to it reaches their expected values.
 */
#include "StoreFixture.h"

#include "FaultyFiles.h"

namespace Vontarel::Testing {

using namespace Models;

StoreTest::StoreTest()
{
    host.User = std::make_shared<ApplicationUser>();
    host.User->Id = "user-1";
    host.Project = ProjectId;
    Restart();
}

void StoreTest::Restart()
{
    // The old store has to go first: the assignment alone would build the new one while the old
    // still had the file open.
    store.reset();
    store = std::make_unique<Store::LocalService>(host, hub, folder.path());
    // The subscription names the store, so each new store needs its own. The counts are not
    // cleared and run on across restarts.
    hub.Subscribe<Messaging::UnsyncedChangeMessage, int>(store.get(), Messaging::MessageIds::UnsyncedCountChanged,
                                                         [this](int count) { counts.append(count); });
}

void FillStore(Store::LocalService& store, bool full)
{
    FaultyFiles::Install();
    // In a job of the store's own worker, so that the disk fills between two of its transactions.
    (void)Await(store.Commit([full](Store::Connection&) {
        FaultyFiles::SetFull(full);
        return true;
    }));
}

Project& StoreTest::Stored()
{
    // Reads the project the host has open, which a test may have changed from ProjectId. The
    // member keeps the tree alive, so the returned reference holds until the next call replaces
    // it.
    project = Await(store->GetProjectAsync(host.Project));
    if (!project)
        throw Error("No project is stored.");
    return *project;
}

namespace {

template <typename Record>
std::shared_ptr<Record> Make(int id)
{
    auto record = std::make_shared<Record>();
    record->Id = id;
    return record;
}

// Gives the record, and each record below it, an empty list wherever a list is unset, so that
// unset and empty compare as equal. It has no guard against a ring of records.
template <typename Record>
void Present(Record& record)
{
    ForEachField<Record>([&](const auto& field) {
        using Member = typename std::remove_cvref_t<decltype(field)>::MemberType;
        if constexpr (Store::IsListMember<Member>::value) {
            auto& list = record.*field.Pointer;
            if (!list)
                list.emplace();
            // Texts have no fields of their own, so the walk goes down only into lists of records.
            if constexpr (!std::is_same_v<Member, TextList>)
                for (const auto& child : *list)
                    Present(*child);
        }
    });
}

} // namespace

// Each call builds new records, so a test can alter one project and compare with another. Parents
// are given twice, as an id in the child and as a list in the parent, and the two must agree.
std::shared_ptr<Project> StoreTest::SampleProject()
{
    auto project = Make<Project>(ProjectId);
    project->ProjectName = "Tower";
    project->CompanyModelId = 3;
    project->DefaultTaskHours = 8;
    project->DefaultIssueHours = 2.5;
    project->IssuePrefix = "";
    // At this size a double holds only multiples of 128, so the odd tick count comes back right
    // only if it is kept as a whole integer throughout.
    project->ProjectStartDate = DateTime::FromTicks(638'000'000'123'456'789);
    project->IssuePriorities = QStringList{"High", "Low"};
    project->IssueCategories = QStringList{};

    auto user = std::make_shared<ApplicationUser>();
    user->Id = "user-1";
    user->Email = "a@example.com";
    user->Role = "User";
    project->Users = {{user}};
    auto systemType = Make<SystemType>(1);
    systemType->SystemTypeName = "AHU";
    systemType->DefaultHours = 1.5;
    project->SystemTypes = {{systemType}};
    project->SubSystemTypes = {{Make<SubSystemType>(2)}};

    // Groups A > B > C; system s1 in A, s2 in C; sub-system ss1 under s1.
    auto a = Make<SystemGroup>(10);
    a->ProjectId = ProjectId;
    a->SystemGroupName = "A";
    auto b = Make<SystemGroup>(11);
    b->ParentId = 10;
    b->ProjectId = ProjectId;
    b->SystemGroupName = "B";
    auto c = Make<SystemGroup>(12);
    c->ParentId = 11;
    c->ProjectId = ProjectId;
    c->SystemGroupName = "C";
    a->Children = {{b}};
    b->Children = {{c}};
    project->Systems = {{a}};

    auto s1 = Make<System>(20);
    s1->SystemGroupModelId = 10;
    s1->SystemName = "S1";
    s1->DateCompleted = DateTime::FromTicks(638'100'000'000'000'001);
    s1->CompletedById = "user-1";
    auto property = Make<SystemProperty>(25);
    property->SystemId = 20;
    property->PropertyName = "Flow";
    property->PropertyValue = "";
    s1->SystemProperties = {{property}};
    auto s2 = Make<System>(21);
    s2->SystemGroupModelId = 12;
    s2->SystemName = "S2";
    a->Systems = {{s1}};
    c->Systems = {{s2}};
    auto ss1 = Make<SubSystem>(30);
    ss1->SystemModelId = 20;
    ss1->SubItemName = "SS1";
    s1->SubSystems = {{ss1}};

    // Tasks: one of the project, one of s1, one of ss1 with a table; the Worklist holds all of them.
    auto t1 = Make<Task>(40);
    t1->ProjectId = ProjectId;
    t1->TaskDescription = "Project task";
    t1->TaskStatus = TaskStatus::Complete;
    t1->DateCompleted = DateTime::FromTicks(638'200'000'000'000'000);
    t1->LastEdit = DateTime::FromTicks(638'200'000'000'000'001);
    auto t2 = Make<Task>(41);
    t2->SystemId = 20;
    t2->TaskDescription = "System task";
    auto t3 = Make<Task>(42);
    t3->SubSystemId = 30;
    t3->TaskDescription = "Sub-system task";
    auto table = Make<Table>(50);
    table->TaskModelId = 42;
    table->TableDescription = "Readings";
    auto row = Make<TableRow>(51);
    row->TableModelId = 50;
    auto cell = Make<TableCell>(52);
    cell->TableRowModelId = 51;
    cell->CellText = "1.5";
    cell->LastEdit = DateTime::FromTicks(5);
    cell->LastEditBy = "user-1";
    row->Cells = {{cell}};
    table->Rows = {{row}};
    t3->Tables = {{table}};
    // Tests pick tasks by position here: [0] is task 40 and [1] is task 41. Tasks 41 and 42 are
    // also in the lists of their parents below, as the same objects.
    project->Worklist = {{t1, t2, t3}};
    s1->Tasks = {{t2}};
    ss1->Tasks = {{t3}};

    // Issues: i1 of the project and of task t1; i2 of system s1.
    auto i1 = Make<Issue>(60);
    i1->ProjectId = ProjectId;
    i1->TaskId = 40;
    i1->IssueIdentifier = "T-1";
    i1->Category = "Electrical";
    i1->AssignedToCompanyId = 4;
    i1->LastRespondentEdit = DateTime::FromTicks(99);
    i1->IssueOwnerStatus = IssueStatusEnum::Open;
    auto i2 = Make<Issue>(61);
    i2->SystemId = 20;
    i2->IssueIdentifier = "T-2";
    i2->IssueOwnerStatus = IssueStatusEnum::Closed;
    i2->IssueRespondentStatus = IssueStatusRespondent::NA;
    project->Issues = {{i1, i2}};
    // Issue 60 is now in two lists but is one object; the store must keep one row for it and one
    // link to task 40.
    t1->Issues = {{i1}};
    s1->Issues = {{i2}};

    // Notes: n1 on the project, n2 on issue i1 with a photo and its copy.
    auto n1 = Make<Note>(70);
    n1->ProjectId = ProjectId;
    n1->NoteText = "First";
    auto n2 = Make<Note>(71);
    n2->IssueId = 60;
    n2->NoteText = "On the issue";
    auto copy = Make<File>(80);
    copy->NoteId = 71;
    copy->IsLowResVersion = true;
    copy->FilePath = "note71/a_v2.jpg";
    auto photo = Make<File>(81);
    photo->NoteId = 71;
    photo->HasLowResVersion = true;
    // The link goes one way: photo 81 names copy 80, and the copy carries only its flag. Both
    // belong to note 71, which therefore has two files.
    photo->LowResVersionId = 80;
    photo->FilePath = "note71/a.jpg";
    n2->Files = {{copy, photo}};
    i1->Notes = {{n2}};
    // Note 71 is left out, as it is reached through issue 60 alone.
    project->Notes = {{n1}};
    auto projectFile = Make<File>(82);
    projectFile->ProjectId = ProjectId;
    projectFile->FileName = "plan.pdf";
    project->Files = {{projectFile}};
    return project;
}

QByteArray StoreTest::Whole(const Project& project)
{
    // Through JSON, so that every stored field is compared and no list is shared with the original.
    auto copy = Json::Read<Project>(Json::Write(project));
    // Done on the copy, so the caller's project keeps its unset lists.
    Present(*copy);
    return Json::Write(*copy);
}

testing::AssertionResult SameProject(const QByteArray& device, const QByteArray& server)
{
    if (device == server)
        return testing::AssertionSuccess();
    // Ends at the first byte that differs, or at the end of the shorter text when it is the start
    // of the longer one.
    qsizetype at = 0;
    while (at < device.size() && at < server.size() && device[at] == server[at])
        ++at;
    // Shows 240 bytes with the difference in the middle: one at 500 is shown from 380, one at 50
    // from 0, since the start may not go below zero.
    const qsizetype from = std::max<qsizetype>(0, at - 120);
    return testing::AssertionFailure() << "they differ at " << at
                                       << ":\n device: " << device.mid(from, 240).toStdString()
                                       << "\n server: " << server.mid(from, 240).toStdString();
}

} // namespace Vontarel::Testing
