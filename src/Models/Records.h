#pragma once

#include "Models/DateTime.h"
#include "Models/Enums.h"
#include "Models/Field.h"

#include <QString>

/// The records in which the service hands out and takes back its data. The same objects travel through the whole
/// program: the clients send and receive them as JSON, the store copies them into its rows and back, and the
/// screens show them. A record is plain data with no behaviour; its fields are listed in the order the server
/// names them, and a parent id is 0 where the record does not hang on that kind of parent.
///
/// Texts tell absent (null) from empty, as the server does: a QString() is written as null.
namespace Vontarel::Models {

struct ApplicationUser;
struct File;
struct Issue;
struct Note;
struct SubSystem;
struct SubSystemType;
struct System;
struct SystemGroup;
struct SystemProperty;
struct SystemType;
struct Table;
struct TableCell;
struct TableRow;
struct Task;

/// A project with its whole tree, as the download gives it.
struct Project
{
    int Id = 0;
    QString ProjectName;
    int CompanyModelId = 0;
    WorkType ProjectWorkType{};
    QString ProjectNumber;
    QString ProjectLocation;
    DateTime ProjectStartDate;
    DateTime ProjectEndDate;
    QString ProjectTimeZone; ///< a Windows zone name; every date of the project is shown in it
    DateTime DateCreated;
    DateTime LastActivity;
    Vontarel::ProjectStatus ProjectStatus{};
    QString ProjectLeadId;
    QString ProjectLeadEmail;
    QString CustomerContact;
    QString IssuePrefix;
    bool GlobalTemplateProject = false;
    double DefaultTaskHours = 0;
    double DefaultIssueHours = 0;
    bool CustomSystemProperties = false;
    ChildList<SystemGroup> Systems; ///< the top of the system-group tree
    ChildList<Issue> Issues;
    ChildList<Task> Worklist;
    ChildList<Note> Notes;
    ChildList<File> Files;
    ChildList<ApplicationUser> Users; ///< who works on the project: the assignees one can pick
    ChildList<SystemType> SystemTypes;
    ChildList<SubSystemType> SubSystemTypes;
    TextList IssuePriorities;
    TextList IssueCategories;

    VONTAREL_FIELDS(Project, Id, ProjectName, CompanyModelId, ProjectWorkType, ProjectNumber, ProjectLocation,
                    ProjectStartDate, ProjectEndDate, ProjectTimeZone, DateCreated, LastActivity, ProjectStatus,
                    ProjectLeadId, ProjectLeadEmail, CustomerContact, IssuePrefix, GlobalTemplateProject,
                    DefaultTaskHours, DefaultIssueHours, CustomSystemProperties, Systems, Issues, Worklist, Notes,
                    Files, Users, SystemTypes, SubSystemTypes, IssuePriorities, IssueCategories)
};

/// One row of the project list.
struct ProjectSummary
{
    int Id = 0;
    QString Name;
    int WorkItemCount = 0;
    int OpenIssueCount = 0;
    ProjectStatus Status{};
    DateTime LastActivity;

    VONTAREL_FIELDS(ProjectSummary, Id, Name, WorkItemCount, OpenIssueCount, Status, LastActivity)
};

/// A node of the system-group tree.
struct SystemGroup
{
    int Id = 0;
    std::optional<int> ParentId; ///< none at the top of the tree
    int ProjectId = 0;
    QString SystemGroupName;
    ChildList<SystemGroup> Children;
    ChildList<System> Systems;

    VONTAREL_FIELDS(SystemGroup, Id, ParentId, ProjectId, SystemGroupName, Children, Systems)
};

/// A building system, a plant item, with its details.
struct System
{
    int Id = 0;
    int SystemGroupModelId = 0;
    QString SystemName;
    QString SystemType; ///< the name of its type
    int SystemTypeId = 0;
    QString AreaServed;
    Vontarel::SystemStatus SystemStatus{};
    QString CreatedById;
    QString CreatedByEmail;
    DateTime CreatedDate;
    QString AssignedToId;
    QString AssignedToEmail;
    QString CompletedById;
    QString CompletedByEmail;
    std::optional<DateTime> DateCompleted;
    QString Manufacturer;
    QString ModelNumber;
    QString SerialNumber;
    double Hours = 0;
    QString Location;
    QString Association;
    DateTime DueBy;
    ChildList<SubSystem> SubSystems;
    ChildList<File> Files;
    ChildList<Issue> Issues;
    ChildList<Note> Notes;
    ChildList<Task> Tasks;
    ChildList<SystemProperty> SystemProperties;

    VONTAREL_FIELDS(System, Id, SystemGroupModelId, SystemName, SystemType, SystemTypeId, AreaServed, SystemStatus,
                    CreatedById, CreatedByEmail, CreatedDate, AssignedToId, AssignedToEmail, CompletedById,
                    CompletedByEmail, DateCompleted, Manufacturer, ModelNumber, SerialNumber, Hours, Location,
                    Association, DueBy, SubSystems, Files, Issues, Notes, Tasks, SystemProperties)
};

/// A part of a system, with the same kind of details.
struct SubSystem
{
    int Id = 0;
    int SystemModelId = 0;
    QString SubItemName;
    QString SubItemType; ///< the name of its type
    QString SubItemDescription;
    int SubItemTypeId = 0;
    SystemStatus SubItemStatus{};
    QString CreatedById;
    QString CreatedByEmail;
    DateTime CreatedDate;
    QString AssignedToId;
    QString AssignedToEmail;
    QString CompletedById;
    QString CompletedByEmail;
    std::optional<DateTime> DateCompleted;
    double Hours = 0;
    DateTime DueBy;
    QString AreaServed;
    QString Manufacturer;
    QString ModelNumber;
    QString SerialNumber;
    QString Location;
    QString Association;
    ChildList<Note> Notes;
    ChildList<Issue> Issues;
    ChildList<Task> Tasks;
    ChildList<File> Files;

    VONTAREL_FIELDS(SubSystem, Id, SystemModelId, SubItemName, SubItemType, SubItemDescription, SubItemTypeId,
                    SubItemStatus, CreatedById, CreatedByEmail, CreatedDate, AssignedToId, AssignedToEmail,
                    CompletedById, CompletedByEmail, DateCompleted, Hours, DueBy, AreaServed, Manufacturer, ModelNumber,
                    SerialNumber, Location, Association, Notes, Issues, Tasks, Files)
};

/// A custom name and value of a system.
struct SystemProperty
{
    int Id = 0;
    QString PropertyName;
    QString PropertyValue;
    int SystemId = 0;

    VONTAREL_FIELDS(SystemProperty, Id, PropertyName, PropertyValue, SystemId)
};

/// A type that a system may take.
struct SystemType
{
    int Id = 0;
    QString SystemTypeName;
    QString Category;
    double DefaultHours = 0;

    VONTAREL_FIELDS(SystemType, Id, SystemTypeName, Category, DefaultHours)
};

/// A type that a sub-system may take.
struct SubSystemType
{
    int Id = 0;
    QString SubSystemName;
    QString Category;
    double DefaultHours = 0;

    VONTAREL_FIELDS(SubSystemType, Id, SubSystemName, Category, DefaultHours)
};

/// A work item of a project, system or sub-system.
struct Task
{
    int Id = 0;
    QString EnteredById;
    QString EnteredByEmail;
    QString AssignedToId;
    QString AssignedToEmail;
    QString MarkedCompleteById;
    QString MarkedCompleteByEmail;
    DateTime EnteredDate;
    std::optional<DateTime> DateCompleted;
    DateTime DueDate;
    Vontarel::TaskStatus TaskStatus{};
    QString TaskDescription;
    QString TaskCategory; ///< the work lists group and order by it
    std::optional<DateTime> LastEdit;
    QString LastEditById;
    QString LastEditByEmail;
    double Hours = 0;
    QString AssociatedWith; ///< what the task belongs to, as the work lists show it
    int Position = 0;       ///< order within its category
    int SubSystemId = 0;
    int ProjectId = 0;
    int SystemId = 0;
    ChildList<Issue> Issues;
    ChildList<Note> Notes;
    ChildList<Table> Tables;
    ChildList<File> Files;

    VONTAREL_FIELDS(Task, Id, EnteredById, EnteredByEmail, AssignedToId, AssignedToEmail, MarkedCompleteById,
                    MarkedCompleteByEmail, EnteredDate, DateCompleted, DueDate, TaskStatus, TaskDescription,
                    TaskCategory, LastEdit, LastEditById, LastEditByEmail, Hours, AssociatedWith, Position, SubSystemId,
                    ProjectId, SystemId, Issues, Notes, Tables, Files)
};

/// The work lists' name for a task: the same record.
using WorkItem = Task;

/// An issue, with a status set by its owner and one set by its respondent.
struct Issue
{
    int Id = 0;
    QString IssueIdentifier; ///< given by the server, shown in lists
    QString IssueDescription;
    QString EnteredById;
    QString EnteredByEmail;
    DateTime EnteredDate;
    IssueStatusEnum IssueOwnerStatus{};
    std::optional<DateTime> LastOwnerEdit;
    QString LastOwnerEditById;
    QString LastOwnerEditByEmail;
    QString AssignedToIndividualId;
    QString AssignedToIndividualEmail;
    int AssignedToCompanyId = 0;
    DateTime DueBy;
    IssueStatusRespondent IssueRespondentStatus{};
    std::optional<DateTime> LastRespondentEdit;
    std::optional<DateTime> DateClosed;
    QString LastRespondentEditById;
    QString LastRespondentEditByEmail;
    QString ClosedById;
    QString ClosedByEmail;
    double Hours = 0;
    QString Priority; ///< one of the project's IssuePriorities
    QString Category; ///< one of the project's IssueCategories
    int SubSystemId = 0;
    int SystemId = 0;
    int ProjectId = 0;
    int TaskId = 0;
    ChildList<Note> Notes; ///< the responses
    ChildList<File> Files;
    QString AssociatedWith;

    VONTAREL_FIELDS(Issue, Id, IssueIdentifier, IssueDescription, EnteredById, EnteredByEmail, EnteredDate,
                    IssueOwnerStatus, LastOwnerEdit, LastOwnerEditById, LastOwnerEditByEmail, AssignedToIndividualId,
                    AssignedToIndividualEmail, AssignedToCompanyId, DueBy, IssueRespondentStatus, LastRespondentEdit,
                    DateClosed, LastRespondentEditById, LastRespondentEditByEmail, ClosedById, ClosedByEmail, Hours,
                    Priority, Category, SubSystemId, SystemId, ProjectId, TaskId, Notes, Files, AssociatedWith)
};

/// A note on a project, issue or task.
struct Note
{
    int Id = 0;
    QString EnteredById;
    QString EnteredByEmail;
    DateTime EnteredDate;
    QString NoteText;
    std::optional<DateTime> LastEdit;
    QString LastEditById;
    QString LastEditByEmail;
    int SubSystemId = 0;
    int IssueId = 0;
    int ProjectId = 0;
    int TaskId = 0;
    int SystemId = 0;
    ChildList<File> Files;

    VONTAREL_FIELDS(Note, Id, EnteredById, EnteredByEmail, EnteredDate, NoteText, LastEdit, LastEditById,
                    LastEditByEmail, SubSystemId, IssueId, ProjectId, TaskId, SystemId, Files)
};

/// An attached file or photo. Its content lies in blob storage; until it is uploaded, FilePath is a local file.
struct File
{
    int Id = 0;
    QString FilePath; ///< a local file before the upload, the blob's name in its container after it
    QString FileName;
    int FileSize = 0;
    DateTime EnteredDate;
    QString PublicUri;
    bool HasLowResVersion = false;
    bool IsLowResVersion = false; ///< this record is the low-resolution copy of a photo
    int LowResVersionId = 0;      ///< the copy's id, or 0
    QString EnteredById;
    QString EnteredByEmail;
    int SubSystemId = 0;
    int NoteId = 0;
    int IssueId = 0;
    int ProjectId = 0;
    int TaskId = 0;
    int SystemId = 0;

    VONTAREL_FIELDS(File, Id, FilePath, FileName, FileSize, EnteredDate, PublicUri, HasLowResVersion, IsLowResVersion,
                    LowResVersionId, EnteredById, EnteredByEmail, SubSystemId, NoteId, IssueId, ProjectId, TaskId,
                    SystemId)
};

/// A small grid attached to a task. Its row with the lowest RowIndex holds the column headings.
struct Table
{
    int Id = 0;
    ChildList<TableRow> Rows;
    int Position = 0;
    QString TableDescription;
    bool UseFormulas = false;
    int TaskModelId = 0;

    VONTAREL_FIELDS(Table, Id, Rows, Position, TableDescription, UseFormulas, TaskModelId)
};

struct TableRow
{
    int Id = 0;
    int TableModelId = 0;
    int RowIndex = 0;
    ChildList<TableCell> Cells;

    VONTAREL_FIELDS(TableRow, Id, TableModelId, RowIndex, Cells)
};

struct TableCell
{
    int Id = 0;
    QString CellText; ///< for a formula cell, its last computed value
    int TableRowModelId = 0;
    int ColumnIndex = 0;
    TableCellType CellType{};
    bool CheckboxValue = false;
    std::optional<DateTime> LastEdit;
    QString LastEditBy;
    QString Formula;

    VONTAREL_FIELDS(TableCell, Id, CellText, TableRowModelId, ColumnIndex, CellType, CheckboxValue, LastEdit,
                    LastEditBy, Formula)
};

/// A user of the service.
struct ApplicationUser
{
    QString Id;
    QString UserName;
    QString Email; ///< shown wherever a user is picked or named
    QString FirstLastName;
    int CompanyModelId = 0;
    QString CompanyName;
    Vontarel::UserWorkType UserWorkType{};
    DateTime DateAdded;
    DateTime LastActivity;
    Vontarel::UserStatus UserStatus{};
    bool AcceptedAgreement = false;
    bool ReceiveDailyRundown = false;
    bool ReceiveInstantNotifications = false;
    DateTime LastRundownEmail;
    QString Role; ///< "Account Admin", "User", "Guest" or "Privileged Guest"

    VONTAREL_FIELDS(ApplicationUser, Id, UserName, Email, FirstLastName, CompanyModelId, CompanyName, UserWorkType,
                    DateAdded, LastActivity, UserStatus, AcceptedAgreement, ReceiveDailyRundown,
                    ReceiveInstantNotifications, LastRundownEmail, Role)
};

/// A company of a customer account.
struct Company
{
    int Id = 0;
    int CompanyAccountModelId = 0;
    QString CompanyName;
    Vontarel::CompanyAcctType CompanyAcctType{};
    WorkType PrimaryWorkType{};
    Vontarel::CompanyType CompanyType{};
    QString CompanyTimeZone;
    DateTime DateAdded;
    /// For the guest roles, an item assigned to a colleague of the same company counts as their own.
    bool ShareIssueTaskAssignments = false;

    VONTAREL_FIELDS(Company, Id, CompanyAccountModelId, CompanyName, CompanyAcctType, PrimaryWorkType, CompanyType,
                    CompanyTimeZone, DateAdded, ShareIssueTaskAssignments)
};

/// A customer account.
struct CompanyAccount
{
    int Id = 0;
    QString AccountName;
    Vontarel::WorkType WorkType{};
    DateTime DateAdded;
    ChildList<Company> Companies;
    int SubscribedUsers = 0;
    QString AccountOwnerId;
    QString AccountOwnerEmail;
    QString PricingTierName;
    double MonthlyBillRate = 0;

    VONTAREL_FIELDS(CompanyAccount, Id, AccountName, WorkType, DateAdded, Companies, SubscribedUsers, AccountOwnerId,
                    AccountOwnerEmail, PricingTierName, MonthlyBillRate)
};

} // namespace Vontarel::Models
