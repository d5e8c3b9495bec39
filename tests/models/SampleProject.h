/*
 * Builds one project from the leaves upward, because each record takes shared pointers to the
 * records it contains: a file goes into a note, the note into an issue, a cell into a row, and so
 * on up to the project. Each call makes a fresh graph, so a test may change its copy freely.
 * Within one graph the file and the task can be reached through shared pointers, and the task
 * hangs in two places. The round-trip test finds records by index and compares exact values, so a
 * change here usually needs one there.
 */
#pragma once

#include "Models/Records.h"

namespace Vontarel::Testing {

/// A small project that holds every kind of record and every kind of field, absent and empty values beside
/// filled ones, and texts that need escapes.
inline std::shared_ptr<Models::Project> SampleProject()
{
    using namespace Models;
    // The optional is dereferenced at once, so the text must be one that Parse accepts.
    const auto date = [](const char* text) { return *DateTime::Parse(QString(text)); };

    // The record is made empty and then assigned, because make_shared cannot pass on designated
    // initialisers. These have to follow the order in which the struct declares its fields, and a
    // field that is not named keeps its default. The same holds for the records below.
    auto file = std::make_shared<File>();
    *file = {.Id = 11,
             .FilePath = "project3/photo.jpg",
             .FileName = "photo \"front\".jpg",
             .FileSize = 123456,
             .EnteredDate = date("2026-03-03T14:05:00.1234567Z"),
             .PublicUri = {},
             .HasLowResVersion = true,
             .LowResVersionId = 12,
             .EnteredById = "u-1",
             .EnteredByEmail = "ann@example.com",
             .ProjectId = 3};

    // The date is tick 0, the value a date field also has by default, so here it must survive as a
    // real value. LastEditById is empty while LastEdit is absent. The text mixes characters that
    // need an escape with others of two, three and four bytes in UTF-8.
    auto note = std::make_shared<Note>();
    *note = {.Id = 21,
             .EnteredById = "u-1",
             .EnteredByEmail = "ann@example.com",
             .EnteredDate = date("0001-01-01T00:00:00Z"),
             .NoteText = "Line one\nline two\ttab \\ é € 😀",
             .LastEdit = std::nullopt,
             .LastEditById = "",
             .IssueId = 31,
             .Files = QList{file}};

    // The description is empty and the category null, so the two kinds of missing text meet in one
    // record. Files is a list without elements and not an absent one, which needs its type spelled
    // out because there is no element to deduce it from. The negative company number covers the
    // sign of whole numbers.
    auto issue = std::make_shared<Issue>();
    *issue = {.Id = 31,
              .IssueIdentifier = "ABC-1",
              .IssueDescription = "",
              .EnteredDate = date("2026-01-02T03:04:05Z"),
              .IssueOwnerStatus = IssueStatusEnum::AwaitingVerification,
              .LastOwnerEdit = date("2026-01-03T00:00:00Z"),
              .AssignedToCompanyId = -4,
              .IssueRespondentStatus = IssueStatusRespondent::NA,
              .Hours = 0.1,
              .Priority = "High",
              .Category = QString(),
              .ProjectId = 3,
              .Notes = QList{note},
              .Files = QList<std::shared_ptr<File>>{},
              .AssociatedWith = "Project"};

    // The edit date is the very last tick that a date can hold, and it shows whether all seven
    // fraction digits are kept.
    auto cell = std::make_shared<TableCell>();
    *cell = {.Id = 61,
             .CellText = "42",
             .TableRowModelId = 51,
             .ColumnIndex = 1,
             .CellType = TableCellType::Dropdown,
             .CheckboxValue = true,
             .LastEdit = date("9999-12-31T23:59:59.9999999Z"),
             .Formula = "=A1*2"};
    // The ids of cell, row, table and task refer to each other: the cell names row 51, the row
    // names table 41 and the table names task 71. A new id in one of them has to be changed in its
    // neighbour too.
    auto row = std::make_shared<TableRow>();
    *row = {.Id = 51, .TableModelId = 41, .RowIndex = 0, .Cells = QList{cell}};
    auto table = std::make_shared<Table>();
    *table = {.Id = 41,
              .Rows = QList{row},
              .Position = 2,
              .TableDescription = "Readings",
              .UseFormulas = true,
              .TaskModelId = 71};

    // This one object is put into the system's Tasks and into the project's Worklist. In JSON it
    // is written out in full at both places, so after reading there are two separate tasks. A
    // third has no exact decimal form, which makes Hours a check of the digits written.
    auto task = std::make_shared<Task>();
    *task = {.Id = 71,
             .EnteredById = "u-2",
             .DateCompleted = std::nullopt,
             .DueDate = date("2026-06-30T00:00:00Z"),
             .TaskStatus = TaskStatus::Complete,
             .TaskDescription = "Check the pumps",
             .TaskCategory = "Start-up",
             .Hours = 1.0 / 3,
             .Position = 5,
             .SystemId = 81,
             .Tables = QList{table}};

    auto property = std::make_shared<SystemProperty>();
    *property = {.Id = 91, .PropertyName = "Voltage", .PropertyValue = "400 V", .SystemId = 81};
    // The date has an offset on purpose: it is stored as 08:00 UTC, and that is the form in which
    // it is written.
    auto subSystem = std::make_shared<SubSystem>();
    *subSystem = {.Id = 101,
                  .SystemModelId = 81,
                  .SubItemName = "Pump 1",
                  .SubItemStatus = SystemStatus::InProgress,
                  .DateCompleted = date("2026-02-01T10:00:00+02:00"),
                  .Hours = 123456.789};
    // An amount this small is written with a negative exponent, as 1e-07.
    auto system = std::make_shared<System>();
    *system = {.Id = 81,
               .SystemGroupModelId = 111,
               .SystemName = "AHU-1",
               .SystemStatus = SystemStatus::Complete,
               .Hours = 1e-7,
               .SubSystems = QList{subSystem},
               .Tasks = QList{task},
               .SystemProperties = QList{property}};

    // The child names its parent by id, and the parent holds the child in its list, so the link
    // exists in both directions. Children is left out here and thus stays absent, while the top
    // group has it filled.
    auto child = std::make_shared<SystemGroup>();
    *child = {.Id = 112, .ParentId = 111, .ProjectId = 3, .SystemGroupName = "Plant room", .Systems = QList{system}};
    auto group = std::make_shared<SystemGroup>();
    *group
        = {.Id = 111, .ParentId = std::nullopt, .ProjectId = 3, .SystemGroupName = "Level 1", .Children = QList{child}};

    // The id of a user is a text, unlike the numbers of the other records, and it is the one that
    // the file and the note name in EnteredById.
    auto user = std::make_shared<ApplicationUser>();
    *user = {.Id = "u-1",
             .UserName = "ann",
             .Email = "ann@example.com",
             .CompanyModelId = 5,
             .UserWorkType = UserWorkType::Constultant,
             .UserStatus = UserStatus::NotActive,
             .AcceptedAgreement = true,
             .Role = "Privileged Guest"};
    auto systemType = std::make_shared<SystemType>();
    *systemType = {.Id = 121, .SystemTypeName = "AHU", .Category = "HVAC", .DefaultHours = 2.5};
    // The value is whole but larger than a 64-bit integer can hold, so it has to travel as a
    // floating-point number.
    auto subSystemType = std::make_shared<SubSystemType>();
    *subSystemType = {.Id = 131, .SubSystemName = "Pump", .Category = {}, .DefaultHours = 1e20};

    // Notes is present without elements while Files is absent, and the number is empty while the
    // location is null; the round-trip test checks both pairs. The empty text between two filled
    // priorities shows that a list keeps such an element in its place.
    auto project = std::make_shared<Project>();
    *project = {.Id = 3,
                .ProjectName = "Hospital wing",
                .CompanyModelId = 5,
                .ProjectWorkType = WorkType::TAB,
                .ProjectNumber = "",
                .ProjectLocation = QString(),
                .ProjectStartDate = date("2026-01-01T00:00:00Z"),
                .ProjectTimeZone = "W. Europe Standard Time",
                .ProjectStatus = ProjectStatus::Closed,
                .GlobalTemplateProject = true,
                .DefaultTaskHours = 0.5,
                .DefaultIssueHours = -2,
                .Systems = QList{group},
                .Issues = QList{issue},
                .Worklist = QList{task},
                .Notes = QList<std::shared_ptr<Note>>{},
                .Files = std::nullopt,
                .Users = QList{user},
                .SystemTypes = QList{systemType},
                .SubSystemTypes = QList{subSystemType},
                .IssuePriorities = QStringList{"Low", "", "High"},
                .IssueCategories = std::nullopt};
    return project;
}

} // namespace Vontarel::Testing
