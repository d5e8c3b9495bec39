#include "LargeProject.h"

#include "Core/Text.h"
#include "Models/Json.h"
#include "Models/Records.h"

#include <QUuid>

#include <random>

namespace Vontarel::Bench {
namespace {

using namespace Models;

class Maker
{
public:
    QString UserId(int index) const { return _users.at(index % _users.size()); }
    QString Email(int index) const { return Format("user{0}@contractor-{1}.example.com", index % 100, index % 7); }

    int Number(int below) { return std::uniform_int_distribution<int>(0, below - 1)(_random); }

    DateTime Date()
    {
        // Somewhere in 2025 and 2026, to the tick.
        constexpr qint64 start = 638'712'864'000'000'000;
        return DateTime::FromTicks(start
                                   + std::uniform_int_distribution<qint64>(0, 730 * DateTime::TicksPerDay)(_random));
    }

    QString Words(int count)
    {
        static const char* const words[]
            = {"check", "pump",     "valve", "installed",     "damper", "level", "north",
               "riser", "pressure", "test",  "commissioning", "the",    "and",   "of",
               "fan",   "coil",     "unit",  "sensor",        "wiring", "label", "missing"};
        QStringList text;
        for (int i = 0; i < count; ++i)
            text += QString::fromLatin1(words[Number(std::size(words))]);
        return text.join(u' ');
    }

    template <typename Record>
    std::shared_ptr<Record> Stamped()
    {
        auto record = std::make_shared<Record>();
        record->Id = ++_lastId;
        return record;
    }

    std::shared_ptr<File> MakeFile(int parentId)
    {
        auto file = Stamped<File>();
        file->FileName = Format("IMG_{0}.jpg", file->Id);
        file->FilePath = Format("project{0}/{1}", parentId, file->FileName);
        file->FileSize = 100'000 + Number(4'000'000);
        file->EnteredDate = Date();
        file->HasLowResVersion = true;
        file->LowResVersionId = file->Id + 1;
        file->EnteredById = UserId(file->Id);
        file->EnteredByEmail = Email(file->Id);
        file->ProjectId = parentId;
        return file;
    }

    std::shared_ptr<Note> MakeNote(int issueId)
    {
        auto note = Stamped<Note>();
        note->EnteredById = UserId(note->Id);
        note->EnteredByEmail = Email(note->Id);
        note->EnteredDate = Date();
        note->NoteText = Words(12 + Number(20));
        if (Number(3) == 0) {
            note->LastEdit = Date();
            note->LastEditById = UserId(note->Id + 1);
            note->LastEditByEmail = Email(note->Id + 1);
        }
        note->IssueId = issueId;
        return note;
    }

    std::shared_ptr<Issue> MakeIssue(int projectId)
    {
        auto issue = Stamped<Issue>();
        issue->IssueIdentifier = Format("HW-{0}", issue->Id);
        issue->IssueDescription = Words(8 + Number(16));
        issue->EnteredById = UserId(issue->Id);
        issue->EnteredByEmail = Email(issue->Id);
        issue->EnteredDate = Date();
        issue->IssueOwnerStatus = IssueStatusEnum(Number(4));
        issue->AssignedToIndividualId = UserId(issue->Id + 3);
        issue->AssignedToIndividualEmail = Email(issue->Id + 3);
        issue->AssignedToCompanyId = 1 + Number(7);
        issue->DueBy = Date();
        issue->IssueRespondentStatus = IssueStatusRespondent(Number(3));
        issue->Hours = Number(16) * 0.25;
        issue->Priority = "Medium";
        issue->Category = "Installation";
        issue->ProjectId = projectId;
        issue->AssociatedWith = "AHU-" + QString::number(Number(2000));
        issue->Notes = QList{MakeNote(issue->Id), MakeNote(issue->Id)};
        return issue;
    }

    std::shared_ptr<Table> MakeTable(int taskId)
    {
        auto table = Stamped<Table>();
        table->TableDescription = "Readings";
        table->TaskModelId = taskId;
        table->Rows.emplace();
        for (int rowIndex = 0; rowIndex < 5; ++rowIndex) {
            auto row = Stamped<TableRow>();
            row->TableModelId = table->Id;
            row->RowIndex = rowIndex;
            row->Cells.emplace();
            for (int column = 0; column < 10; ++column) {
                auto cell = Stamped<TableCell>();
                cell->CellText = rowIndex == 0 ? Format("Column {0}", column) : QString::number(Number(1000) / 10.0);
                cell->TableRowModelId = row->Id;
                cell->ColumnIndex = column;
                cell->Formula = column == 9 && rowIndex > 0 ? "=SUM(A2:I2)" : "";
                row->Cells->append(cell);
            }
            table->Rows->append(row);
        }
        return table;
    }

    std::shared_ptr<Task> MakeTask(int systemId, bool withTable)
    {
        auto task = Stamped<Task>();
        task->EnteredById = UserId(task->Id);
        task->EnteredByEmail = Email(task->Id);
        task->AssignedToId = UserId(task->Id + 1);
        task->AssignedToEmail = Email(task->Id + 1);
        task->EnteredDate = Date();
        task->DueDate = Date();
        task->TaskStatus = TaskStatus(Number(3));
        if (task->TaskStatus == TaskStatus::Complete) {
            task->DateCompleted = Date();
            task->MarkedCompleteById = UserId(task->Id + 2);
            task->MarkedCompleteByEmail = Email(task->Id + 2);
        }
        task->TaskDescription = Words(6 + Number(10));
        task->TaskCategory = Format("Category {0}", Number(12));
        task->Hours = Number(8) * 0.5;
        task->AssociatedWith = "AHU-" + QString::number(systemId);
        task->Position = Number(50);
        task->SystemId = systemId;
        if (withTable)
            task->Tables = QList{MakeTable(task->Id)};
        return task;
    }

    std::shared_ptr<System> MakeSystem(int groupId)
    {
        auto system = Stamped<System>();
        system->SystemGroupModelId = groupId;
        system->SystemName = Format("AHU-{0}", system->Id);
        system->SystemType = "Air handling unit";
        system->SystemTypeId = 1 + Number(20);
        system->AreaServed = Words(3);
        system->SystemStatus = SystemStatus(Number(3));
        system->CreatedById = UserId(system->Id);
        system->CreatedByEmail = Email(system->Id);
        system->CreatedDate = Date();
        system->Manufacturer = "Acme Air";
        system->ModelNumber = Format("AX-{0}", Number(9999));
        system->SerialNumber = QUuid::fromRfc4122(QByteArray(16, char(system->Id))).toString(QUuid::WithoutBraces);
        system->Hours = Number(40);
        system->Location = Format("Level {0}", Number(12));
        system->DueBy = Date();
        system->SubSystems.emplace();
        for (int i = 0; i < 4; ++i) {
            auto sub = Stamped<SubSystem>();
            sub->SystemModelId = system->Id;
            sub->SubItemName = Format("Fan {0}", i + 1);
            sub->SubItemType = "Supply fan";
            sub->SubItemDescription = Words(5);
            sub->SubItemStatus = SystemStatus(Number(3));
            sub->CreatedById = system->CreatedById;
            sub->CreatedByEmail = system->CreatedByEmail;
            sub->CreatedDate = Date();
            sub->Hours = 2;
            sub->DueBy = Date();
            system->SubSystems->append(sub);
        }
        // 10 tasks a system, one in twenty with a table of 50 cells: 20,000 tasks, 1,000 tables.
        system->Tasks.emplace();
        for (int i = 0; i < 10; ++i)
            system->Tasks->append(MakeTask(system->Id, i == 0 && _systems % 2 == 0));
        ++_systems;
        return system;
    }

    std::shared_ptr<SystemGroup> MakeGroup(int projectId, std::optional<int> parentId, int children)
    {
        auto group = Stamped<SystemGroup>();
        group->ParentId = parentId;
        group->ProjectId = projectId;
        group->SystemGroupName = Format("Building {0}", group->Id);
        group->Children.emplace();
        for (int i = 0; i < children; ++i)
            group->Children->append(MakeGroup(projectId, group->Id, 0));
        group->Systems.emplace();
        for (int i = 0; i < 10; ++i)
            group->Systems->append(MakeSystem(group->Id));
        return group;
    }

    Maker()
    {
        for (int i = 0; i < 100; ++i)
            _users += QUuid::fromRfc4122(QByteArray(16, char(i + 1))).toString(QUuid::WithoutBraces);
    }

private:
    std::mt19937 _random{20260303};
    QStringList _users;
    int _lastId = 0;
    int _systems = 0;
};

} // namespace

QByteArray LargeProjectJson()
{
    Maker maker;
    Project project;
    project.Id = 1;
    project.ProjectName = "Hospital east wing";
    project.CompanyModelId = 1;
    project.ProjectTimeZone = "W. Europe Standard Time";
    project.ProjectStartDate = maker.Date();
    project.ProjectEndDate = maker.Date();
    project.DateCreated = maker.Date();
    project.LastActivity = maker.Date();
    project.ProjectLeadId = maker.UserId(0);
    project.ProjectLeadEmail = maker.Email(0);
    project.IssuePrefix = "HW";
    project.DefaultTaskHours = 1;
    project.DefaultIssueHours = 0.5;

    // 40 buildings of 4 floors: 200 groups with 10 systems each.
    project.Systems.emplace();
    for (int i = 0; i < 40; ++i)
        project.Systems->append(maker.MakeGroup(project.Id, std::nullopt, 4));
    project.Issues.emplace();
    for (int i = 0; i < 5000; ++i)
        project.Issues->append(maker.MakeIssue(project.Id));
    project.Files.emplace();
    for (int i = 0; i < 5000; ++i)
        project.Files->append(maker.MakeFile(project.Id));
    project.Worklist.emplace();
    project.Notes.emplace();
    project.Users.emplace();
    for (int i = 0; i < 100; ++i) {
        auto user = std::make_shared<ApplicationUser>();
        user->Id = maker.UserId(i);
        user->UserName = maker.Email(i);
        user->Email = maker.Email(i);
        user->FirstLastName = Format("Person {0}", i);
        user->CompanyModelId = 1 + i % 7;
        user->CompanyName = Format("Contractor {0}", i % 7);
        user->DateAdded = maker.Date();
        user->LastActivity = maker.Date();
        user->LastRundownEmail = maker.Date();
        user->Role = "User";
        project.Users->append(user);
    }
    project.IssuePriorities = QStringList{"Low", "Medium", "High"};
    project.IssueCategories = QStringList{"Installation", "Design", "Safety"};
    return Json::Write(project);
}

} // namespace Vontarel::Bench
